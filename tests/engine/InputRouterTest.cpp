/*
 * Sends presses, moves, releases and keys straight to the input router, without a window, and
 * checks which button or listener answers. Each test builds its own world, and a root object
 * placed at {0, 0} is centred on the canvas point {960, 540}, which is why most taps land there.
 * Clicks are logged by object name, so one comparison shows both who was clicked and in what
 * order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputLock.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"

namespace tidebook {
namespace {

GameObject& Place(GameObject& object, Vector2 position, Vector2 size) {
  object.transform().position = position;
  object.transform().size = size;
  return object;
}

struct Clicks {
  std::vector<std::string> log;
  Button& Add(GameObject& object) {
    auto& button = object.AddComponent<Button>();
    // The handler holds references to this log and to the object, so both must still exist
    // whenever the button can be clicked.
    button.onClick = [this, &object] { log.push_back(object.name()); };
    return button;
  }
};

void Tap(InputRouter& input, Vector2 point) {
  input.PointerDown(point);
  input.PointerUp(point);
}

TEST(InputRouter, TopmostButtonTakesTheTapAndReleaseOutsideCancels) {
  World world;
  InputRouter input(world);
  Clicks clicks;
  auto& back = Place(world.CreateObject("back"), {0, 0}, {400, 400});
  clicks.Add(back);
  auto& front = Place(back.CreateChild("front"), {0, 0}, {100, 100});
  clicks.Add(front);

  int sounds = 0;
  Button::SetClickSound([&] { ++sounds; });
  Tap(input, {960, 540});
  // The front button reaches 50 px from the centre and the back one 200, so a tap 150 px to the
  // right hits only the back.
  Tap(input, {960 + 150, 540});
  input.PointerDown({960, 540});
  input.PointerUp({10, 10});  // let go off the button: no click
  // The click sound is shared by all buttons and refers to a local counter here, so it has to be
  // cleared before the test returns.
  Button::SetClickSound(nullptr);
  EXPECT_EQ(clicks.log, (std::vector<std::string>{"front", "back"}));
  EXPECT_EQ(sounds, 2);
}

TEST(InputRouter, LockSwallowsEveryTouchButWhatIsDrawnAboveIt) {
  World world;
  InputRouter input(world);
  Clicks clicks;
  auto& page = Place(world.CreateObject("page"), {0, 0}, {400, 400});
  clicks.Add(page);
  // The lock's own rectangle is empty and off to the side: it still covers the whole canvas.
  auto& lock = Place(world.CreateObject("lock"), {-900, -500}, {0, 0});
  lock.AddComponent<InputLock>();
  auto& tutorial = Place(world.CreateObject("tutorial"), {300, 0}, {100, 100});
  clicks.Add(tutorial);

  // The first tap hits the page under the lock and is lost. The second, at x = 1260, lies within
  // the tutorial's 1210 to 1310; that object was created after the lock and so is drawn above it.
  Tap(input, {960, 540});
  Tap(input, {960 + 300, 540});
  lock.SetActive(false);
  Tap(input, {960, 540});
  EXPECT_EQ(clicks.log, (std::vector<std::string>{"tutorial", "page"}));
}

TEST(InputRouter, DisabledButtonStillBlocksWhatIsBehindIt) {
  World world;
  InputRouter input(world);
  Clicks clicks;
  auto& page = Place(world.CreateObject("page"), {0, 0}, {400, 400});
  clicks.Add(page);
  auto& locked = Place(page.CreateChild("locked"), {0, 0}, {100, 100});
  clicks.Add(locked).SetInteractable(false);
  Tap(input, {960, 540});
  EXPECT_TRUE(clicks.log.empty());
}

TEST(InputRouter, DragOverAButtonScrollsTheListInsteadOfClicking) {
  World world;
  InputRouter input(world);
  Clicks clicks;
  auto& viewport = Place(world.CreateObject("list"), {0, 0}, {400, 600});
  auto& list = viewport.AddComponent<ScrollList>(ScrollList::Axis::Vertical, 100, 0);
  list.padding = 0;
  list.SetCellBuilder([&](GameObject& cell) { clicks.Add(cell); });
  list.SetTotalCount(50);
  list.RefillFromStart();

  input.PointerDown({960, 540});
  // The viewport is 600 high and centred, so its top is at 540 - 300 = 240. The press is 300 px
  // below that, where the fourth cell of 100 px, index 3, begins.
  ASSERT_TRUE(list.CellForIndex(3)->GetComponent<Button>()->pressed());
  // Ten moves of 20 px upwards carry the finger 200 px, the offset expected below.
  for (int i = 1; i <= 10; ++i) input.PointerMove({960, 540.0f - i * 20});
  input.PointerUp({960, 340});
  EXPECT_TRUE(clicks.log.empty());
  EXPECT_NEAR(list.scrollOffset(), 200, 1.0);  // the content follows the finger from the press on
  // Once the drag has become a scroll, the button that took the press must have let go of it, so
  // no cell may still look pressed.
  for (int i = 0; i < list.CellCount(); ++i) {
    EXPECT_FALSE(viewport.FindChild("Content/Cell" + std::to_string(i))->GetComponent<Button>()->pressed());
  }
}

TEST(InputRouter, ATargetDestroyedDuringThePressIsLeftAlone) {
  World world;
  InputRouter input(world);
  auto& popup = Place(world.CreateObject("popup"), {0, 0}, {200, 200});
  auto& close = popup.AddComponent<Button>();
  int clicked = 0;
  close.onClick = [&] { ++clicked; };
  input.PointerDown({960, 540});
  world.Destroy(popup);
  world.Tick(1.0 / 60);  // frees it
  // The router was given its target at the press, and that button is now gone; the release must
  // neither click it nor reach into freed memory.
  input.PointerUp({960, 540});
  EXPECT_EQ(clicked, 0);
}

TEST(InputRouter, BackKeyAsksTheNewestListenerFirst) {
  World world;
  InputRouter input(world);
  std::vector<int> asked;
  // The return value says whether the key was dealt with. The popup answers true, so the older
  // listener is not asked the first time; after the popup is removed it is, giving 2 then 1.
  // Asking both each time would give 2, 1, 1.
  input.AddBackListener([&] { asked.push_back(1); return false; });
  const int popup = input.AddBackListener([&] { asked.push_back(2); return true; });
  input.Key(SDLK_ESCAPE);
  input.RemoveBackListener(popup);
  input.Key(SDLK_ESCAPE);
  EXPECT_EQ(asked, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace tidebook
