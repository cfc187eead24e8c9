/*
 * Checks how coroutines started on a component advance with the world's ticks, wait, nest and
 * stop. Small routines push markers into a vector or count their own end, and the tests tick by
 * hand and compare the result. Their parameters are references, so the vector, flag or counter
 * must outlive the routine using it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"

namespace tidebook {
namespace {

class Recorder : public Component {
 public:
  std::vector<int> steps;
};

// The push comes before the wait, so a count of 3 records 0 at the start, 1 and 2 on the next two
// ticks, and ends on the third.
Routine CountFrames(std::vector<int>& steps, int count) {
  for (int i = 0; i < count; ++i) {
    steps.push_back(i);
    co_await NextFrame();
  }
}

Routine Nested(std::vector<int>& steps) {
  steps.push_back(100);
  co_await CountFrames(steps, 2);
  steps.push_back(200);
}

// Counts its own end, wherever the routine holding it stops.
struct EndCounter {
  int& ends;
  ~EndCounter() { ++ends; }
};

// The counter lives in the coroutine's frame, so its destructor runs when that frame is destroyed,
// even in the middle of the wait. A hundred seconds keeps the routine from ending by itself.
Routine HoldsCounter(int& ends) {
  EndCounter counter{ends};
  co_await WaitSeconds{100.0};
}

Routine AwaitsHolder(int& ends) { co_await HoldsCounter(ends); }

Routine WaitsSeconds(std::vector<int>& steps) {
  co_await WaitSeconds{0.05};
  steps.push_back(1);
}

Routine WaitsFor(std::vector<int>& steps, const bool& flag) {
  co_await WaitUntil{[&flag] { return flag; }};
  steps.push_back(7);
}

TEST(Routine, RunsToFirstWaitAtOnceThenOncePerFrame) {
  World world;
  auto& recorder = world.CreateObject("r").AddComponent<Recorder>();
  const auto id = recorder.StartRoutine(CountFrames(recorder.steps, 3));
  EXPECT_EQ(recorder.steps, (std::vector<int>{0}));
  world.Tick(1.0 / 60);
  world.Tick(1.0 / 60);
  EXPECT_EQ(recorder.steps, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(recorder.IsRoutineRunning(id));
  world.Tick(1.0 / 60);
  EXPECT_FALSE(recorder.IsRoutineRunning(id));
}

TEST(Routine, AwaitedRoutineRunsInsideItsParent) {
  World world;
  auto& recorder = world.CreateObject("r").AddComponent<Recorder>();
  recorder.StartRoutine(Nested(recorder.steps));
  EXPECT_EQ(recorder.steps, (std::vector<int>{100, 0}));
  world.Tick(1.0 / 60);
  // This tick ends the inner routine and resumes the outer one at once, so 200 arrives without
  // another frame.
  world.Tick(1.0 / 60);
  EXPECT_EQ(recorder.steps, (std::vector<int>{100, 0, 1, 200}));
}

TEST(Routine, SecondsAndConditionWaits) {
  World world;
  auto& recorder = world.CreateObject("r").AddComponent<Recorder>();
  bool flag = false;
  recorder.StartRoutine(WaitsSeconds(recorder.steps));
  recorder.StartRoutine(WaitsFor(recorder.steps, flag));
  world.Tick(0.02);
  world.Tick(0.02);
  // Two ticks make 0.04 seconds, short of 0.05; the third makes 0.06 and releases the wait.
  EXPECT_TRUE(recorder.steps.empty());
  world.Tick(0.02);
  EXPECT_EQ(recorder.steps, (std::vector<int>{1}));
  flag = true;
  world.Tick(0.02);
  EXPECT_EQ(recorder.steps, (std::vector<int>{1, 7}));
}

TEST(Routine, RoutinesOfADestroyedObjectStop) {
  World world;
  auto& object = world.CreateObject("r");
  auto& recorder = object.AddComponent<Recorder>();
  // Kept outside the recorder, so it can still be read once the object is destroyed.
  std::vector<int> steps;
  recorder.StartRoutine(CountFrames(steps, 10));
  world.Destroy(object);
  world.Tick(1.0 / 60);
  world.Tick(1.0 / 60);
  EXPECT_EQ(steps, (std::vector<int>{0}));
}

TEST(Routine, StoppedRoutineNeverResumes) {
  World world;
  auto& recorder = world.CreateObject("r").AddComponent<Recorder>();
  const auto id = recorder.StartRoutine(CountFrames(recorder.steps, 10));
  recorder.StopRoutine(id);
  world.Tick(1.0 / 60);
  EXPECT_EQ(recorder.steps, (std::vector<int>{0}));
}

TEST(Routine, StoppingARoutineEndsTheOneItAwaits) {
  World world;
  auto& recorder = world.CreateObject("r").AddComponent<Recorder>();
  int ends = 0;
  const auto id = recorder.StartRoutine(AwaitsHolder(ends));
  world.Tick(1.0 / 60);
  EXPECT_EQ(ends, 0);
  recorder.StopRoutine(id);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tidebook
