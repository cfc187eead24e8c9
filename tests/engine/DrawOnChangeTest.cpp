/*
 * Steps a headless application frame by frame and counts the frames it presents, to hold it to
 * drawing only when something on screen has changed. A test builds a small scene, steps past the
 * first drawing, makes a change or waits, and then checks how far the count has risen. The idle
 * sleep is the other half of the contract: zero while something moves, positive while the screen
 * is still. Frames add up within a test, so the order and number of steps matter.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/anim/Motion.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "support/DrawingOptions.h"

namespace tidebook {
namespace {

// Counts whole seconds on a label, as the port's timers do.
class SecondsCounter : public Component {
 public:
  void Start() override { StartRoutine(Count()); }

 private:
  // The label is written after the wait, so its starting text stays for one second before it reads
  // 1. The loop has no end of its own and asks for a new second on each pass.
  Routine Count() {
    for (int seconds = 1;; ++seconds) {
      co_await WaitSeconds{1.0};
      gameObject().GetComponent<Label>()->SetText(std::to_string(seconds));
    }
  }
};

class DrawOnChange : public ::testing::Test {
 protected:
  // Frames presented while stepping this many frames.
  std::uint64_t PresentedOver(int frames) {
    // The counter runs from the application's start, so only the difference tells what these
    // frames cost.
    const std::uint64_t before = app.frames_presented();
    for (int i = 0; i < frames; ++i) app.StepFrame();
    return app.frames_presented() - before;
  }

  GameObject& Card(const std::string& name) {
    GameObject& card = app.world().CreateObject(name);
    card.transform().size = {600, 300};
    card.AddComponent<Panel>(Panel::Look::Card);
    return card;
  }

  Application app{HeadlessDrawingOptions()};
};

TEST_F(DrawOnChange, AStillScreenPresentsNothingAndSleepsUntilTheNextSecond) {
  GameObject& card = Card("card");
  card.CreateChild("title").AddComponent<Label>("Harbour");
  EXPECT_EQ(PresentedOver(1), 1u) << "the first frame shows the scene";
  EXPECT_EQ(PresentedOver(30), 0u);
  const double sleep = app.IdleSleepSeconds();
  EXPECT_GT(sleep, 0.0);
  EXPECT_LE(sleep, 1.01) << "a clock on screen is looked at once a second";
}

TEST_F(DrawOnChange, EachKindOfChangeIsPresentedOnceThenTheScreenIsStillAgain) {
  GameObject& card = Card("card");
  Label& title = card.CreateChild("title").AddComponent<Label>("Harbour");
  Button& button = card.CreateChild("button").AddComponent<Button>();
  button.gameObject().transform().size = {200, 100};
  PresentedOver(2);

  struct Step {
    const char* change;
    std::function<void()> make;
  };
  // The changes pile up on one scene, so the title is hidden only after both steps that alter it;
  // changed while hidden, it would have nothing to show.
  const Step steps[] = {
      {"a new text", [&] { title.SetText("Tavern"); }},
      {"a colour set in place", [&] { title.mutableStyle().color = colors::Black; }},
      {"a look set directly", [&] { button.look = Button::Look::Brass; }},
      {"a move", [&] { card.transform().position.x += 10; }},
      {"an object hidden", [&] { title.gameObject().SetActive(false); }},
      {"an object added", [&] { card.CreateChild("badge").AddComponent<Panel>(Panel::Look::Badge); }},
  };
  for (const Step& step : steps) {
    step.make();
    // Five frames catch both failures: a change that goes unseen gives 0, and one that keeps the
    // screen redrawing gives more than 1.
    EXPECT_EQ(PresentedOver(5), 1u) << step.change;
  }
}

TEST_F(DrawOnChange, ATapIsPresentedAndSoIsEveryFrameOfWhatItSetsMoving) {
  GameObject& card = Card("card");
  Button& button = card.CreateChild("button").AddComponent<Button>();
  button.gameObject().transform().size = {200, 100};
  button.onClick = [&] { Motion::MoveTo(card, {300, 0}, TweenOptions{0.25}); };
  PresentedOver(2);

  const Vector2 at = app.CanvasToWindow({960, 540});
  // The press and the release each get a frame of their own, so each has to cause a presentation
  // by itself.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&event);
    EXPECT_EQ(PresentedOver(1), 1u) << "the press and the release are drawn";
  }
  EXPECT_EQ(app.IdleSleepSeconds(), 0.0) << "a tween wants every frame";
  // A tween of 0.25 s lasts 15 frames at sixty a second; one frame of slack is left for where it
  // starts or ends.
  EXPECT_GE(PresentedOver(15), 14u);
  PresentedOver(10);
  EXPECT_EQ(PresentedOver(10), 0u) << "at rest again";
  EXPECT_FLOAT_EQ(card.transform().position.x, 300);
}

TEST_F(DrawOnChange, ATimerShowingSecondsIsPresentedOnceASecond) {
  Card("page");
  GameObject& face = app.world().CreateObject("face");
  face.AddComponent<Label>("0");
  face.AddComponent<SecondsCounter>();
  PresentedOver(2);
  EXPECT_GT(app.IdleSleepSeconds(), 0.0) << "nothing moves until the second turns";
  // The two settling frames count towards the second as well: 2 + 57 = 59 frames fall just short
  // of it, and the next three carry the timer across.
  EXPECT_EQ(PresentedOver(57), 0u);
  EXPECT_EQ(PresentedOver(3), 1u) << "the second turns";
  EXPECT_EQ(face.GetComponent<Label>()->text(), "1");
  EXPECT_EQ(PresentedOver(59), 0u);
}

}  // namespace
}  // namespace tidebook
