/*
 * Drives animators frame by frame through a real World and checks the state they are in, the pose
 * they leave on the figure and the triggers still waiting. The fixture wires three states whose
 * clips each hold a different fixed angle, so the figure's rotation tells which clip was applied.
 * The later tests build their own clips to check sampling, looping, bound properties, trigger
 * hashes and starting in the middle of a clip. Nothing advances without a Tick, so frame counts
 * stand for exact stretches of time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameHash.h"
#include "engine/core/World.h"

namespace tidebook {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Both keys carry the same angle, so the pose does not depend on how far the clip has played.
std::shared_ptr<AnimationClip> Clip(const char* name, bool looping, float length,
                                    float rotation) {
  auto clip = std::make_shared<AnimationClip>(name, looping);
  clip->AddTrack("", "rotation", {{0.0f, rotation}, {length, rotation}});
  return clip;
}

// A crew figure: idles, attacks on "Attack" and goes back to idling when the swing ends.
class AnimatorTest : public testing::Test {
 protected:
  // States come before the transitions that name them, because a transition to an unknown state
  // throws. Play is not called: after the first tick the animator is in Idle, the state added
  // first.
  void SetUp() override {
    animator = &figure.AddComponent<Animator>();
    animator->AddState("Idle", Clip("idle", true, 1.0f, 0.0f));
    animator->AddState("Attack", Clip("attack", false, 0.5f, 30.0f));
    animator->AddState("Down", Clip("down", false, 0.3f, 90.0f));
    animator->AddTransition("Idle", "Attack", "Attack");
    animator->AddTransitionOnEnd("Attack", "Idle");
    animator->AddTransitionFromAny("Down", "Down");
    world.Tick(kFrame);
  }

  // The world is declared before the figure because members are initialised in order and the
  // figure is created in it.
  World world;
  GameObject& figure = world.CreateObject("figure");
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesAlongItsTransitionAndTheClipEndReturns) {
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger(NameHash::Of("Attack"));
  world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Attack");
  EXPECT_FLOAT_EQ(animator->CurrentClip()->Length(), 0.5f);
  EXPECT_FLOAT_EQ(figure.transform().rotation_degrees, 30.0f);
  EXPECT_FALSE(animator->IsTriggerSet(NameHash::Of("Attack")));
  // 29 frames are 0.483 s, still inside the 0.5 s swing. The two ticks after the next check bring
  // it to 0.517 s, which leaves room for rounding at exactly 0.5.
  for (int i = 0; i < 29; ++i) world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Attack");
  world.Tick(kFrame);
  world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(figure.transform().rotation_degrees, 0.0f);
}

TEST_F(AnimatorTest, ATriggerWithNoTransitionFromHereWaitsUntilOneApplies) {
  animator->Play("Down");
  animator->SetTrigger("Attack");
  // 30 frames are 0.5 s, longer than the 0.3 s clip. Down has no transition at its end, so the
  // state stays and the trigger is kept.
  for (int i = 0; i < 30; ++i) world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Down");
  EXPECT_TRUE(animator->IsTriggerSet(NameHash::Of("Attack")));
  animator->Play("Idle");
  world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Attack");
}

TEST_F(AnimatorTest, AnyStateTransitionAndReset) {
  animator->SetTrigger("Attack");
  // Set by name and reset by hash: both forms reach the same trigger.
  animator->ResetTrigger(NameHash::Of("Attack"));
  world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger("Down");
  world.Tick(kFrame);
  EXPECT_EQ(animator->CurrentState(), "Down");
  EXPECT_FLOAT_EQ(figure.transform().rotation_degrees, 90.0f);
}

TEST_F(AnimatorTest, UnknownStatesAreRejected) {
  EXPECT_THROW(animator->AddTransition("Idle", "Dance", "Dance"), std::invalid_argument);
  EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
}

TEST(AnimationClip, SamplesWithEasingAndHoldsOrWraps) {
  AnimationClip bob("bob", true);
  // The keys are given out of order and must be sorted by time. A stretch takes its easing from
  // the key it starts at: InQuad on the last key would give 10 × 0.25 = 2.5 at the middle, but the
  // sample is 5.
  bob.AddTrack("Body", "position.y", {{1.0f, 10.0f, Ease::InQuad}, {0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(bob.Length(), 1.0f);
  const AnimationTrack& track = bob.tracks().front();
  EXPECT_FLOAT_EQ(track.Sample(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(track.Sample(2.0f), 10.0f);
  EXPECT_FLOAT_EQ(bob.LocalTime(1.25f), 0.25f);
  AnimationClip once("once", false);
  once.AddTrack("", "scale.x", {{0.0f, 1.0f}, {0.4f, 2.0f}});
  // The length may reach past the last key at 0.4 s. A clip that does not loop then holds its
  // local time at that length instead of wrapping.
  once.SetLength(0.5f);
  EXPECT_FLOAT_EQ(once.Length(), 0.5f);
  EXPECT_FLOAT_EQ(once.LocalTime(3.0f), 0.5f);
}

TEST(Animator, DrivesChildTransformsAndBoundProperties) {
  World world;
  GameObject& figure = world.CreateObject("figure");
  GameObject& arm = figure.CreateChild("Arm");
  auto wave = std::make_shared<AnimationClip>("wave", true);
  wave->AddTrack("Arm", "rotation", {{0.0f, 0.0f}, {1.0f, 40.0f}});
  wave->AddTrack("", "alpha", {{0.0f, 0.0f}, {1.0f, 1.0f}});
  wave->AddTrack("Leg", "rotation", {{0.0f, 0.0f}, {1.0f, 40.0f}});  // missing art: skipped
  // Starts outside the track's range of 0 to 1, so a binding that is never called would show.
  float alpha = -1.0f;
  auto& animator = figure.AddComponent<Animator>();
  animator.AddState("Wave", wave);
  animator.BindProperty("", "alpha", [&](float a) { alpha = a; });
  world.Tick(0.0);
  world.Tick(0.25);
  EXPECT_FLOAT_EQ(arm.transform().rotation_degrees, 10.0f);
  EXPECT_FLOAT_EQ(alpha, 0.25f);
}

TEST(NameHash, IsStableAndTellsTheFigureTriggersApart) {
  EXPECT_EQ(NameHash::Of("Idle"), NameHash::Of(std::string("Idle")));
  const char* names[] = {"Idle", "Ready", "Attack", "Defence", "Skill", "Down"};
  for (const char* a : names) {
    for (const char* b : names) {
      // Comparing pointers is enough here, since it only has to skip an entry paired with itself.
      if (a == b) continue;
      EXPECT_NE(NameHash::Of(a), NameHash::Of(b)) << a << " " << b;
    }
  }
  // FNV-1a of the empty name is its offset basis: fixed across runs and machines.
  EXPECT_EQ(NameHash::Of(""), static_cast<std::int32_t>(2166136261u));
}

TEST(AnimatorResume, PlaysAStateFromAPointOfItsClip) {
  World world;
  GameObject& figure = world.CreateObject("figure");
  Animator& animator = figure.AddComponent<Animator>();
  auto sway = std::make_shared<AnimationClip>("sway", false);
  sway->AddTrack("", "rotation", {{0.0f, 0.0f}, {4.0f, 40.0f}});
  animator.AddState("Sway", sway);
  // The second argument is a fraction of the clip, not seconds: 0.5 of 4 s is 2 s, where the
  // rotation is 20 degrees. One more second gives 30.
  animator.Play("Sway", 0.5f);
  EXPECT_FLOAT_EQ(animator.StateTime(), 2.0f);
  EXPECT_FLOAT_EQ(figure.transform().rotation_degrees, 20.0f) << "the pose is applied at once";
  world.Tick(1.0);
  EXPECT_NEAR(figure.transform().rotation_degrees, 30.0f, 1e-3);
}

}  // namespace
}  // namespace tidebook
