/*
 * Runs the application headless and checks what it tells its listeners when it is paused, how a
 * run of fixed length counts frames and time, and when a frame counts as presented. Pausing is
 * watched from both sides, through a component in the world and through the application's own
 * listener. Frames are stepped by Run or by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "support/DrawingOptions.h"

namespace tidebook {
namespace {

// Writes into a vector owned by the test, so the test can read the calls in order.
class PauseRecorder : public Component {
 public:
  explicit PauseRecorder(std::vector<bool>& heard) : heard_(&heard) {}
  void OnApplicationPause(bool paused) override { heard_->push_back(paused); }

 private:
  std::vector<bool>* heard_;
};

TEST(Application, LosingFocusPausesAndAsksForOneSaveUntilResumed) {
  ApplicationOptions options;
  options.headless = true;
  Application app(options);
  std::vector<bool> components, listener;
  int saves = 0;
  app.world().CreateObject("game").AddComponent<PauseRecorder>(components);
  app.SetPauseListener([&](bool paused) { listener.push_back(paused); });
  app.SetSaveRequestListener([&] { ++saves; });

  app.SetPaused(true);
  app.SetPaused(true);  // focus lost and minimised both arrive: one pause, one save
  app.SetPaused(false);
  EXPECT_EQ(components, (std::vector<bool>{true, false}));
  EXPECT_EQ(listener, (std::vector<bool>{true, false}));
  EXPECT_EQ(saves, 1);
}

TEST(Application, HeadlessRunsStopAfterMaxFramesWithFixedTime) {
  ApplicationOptions options;
  options.headless = true;
  options.max_frames = 30;
  options.fixed_delta = 0.02;
  Application app(options);
  int hooks = 0;
  app.AddFrameHook([&](Application&) { ++hooks; });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(hooks, 30);
  // 30 frames of 0.02 s make 0.6 s, whatever the real time the run took.
  EXPECT_NEAR(app.world().clock().ElapsedSeconds(), 0.6, 1e-9);
  EXPECT_EQ(app.WindowToCanvas(960, 540).x, 960);
}

TEST(Application, FramesBeforeAnythingIsThereAreNotPresented) {
  Application app(HeadlessDrawingOptions());
  GameObject& manager = app.world().CreateObject("manager");
  for (int i = 0; i < 3; ++i) app.StepFrame();
  // The three frames still ran, but were not counted. The first frame after the label is added is
  // the first one counted.
  EXPECT_EQ(app.frames_presented(), 0u) << "a world of bare objects shows only the desk";
  manager.CreateChild("title").AddComponent<Label>("Tidebook");
  app.StepFrame();
  EXPECT_EQ(app.frames_presented(), 1u);
}

}  // namespace
}  // namespace tidebook
