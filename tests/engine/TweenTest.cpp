/*
 * Checks easing curves, the tweens that play them over game time and the ready-made motions. A
 * tween belongs to a game object and moves only when the world ticks, so the tests choose their
 * tick lengths to stop just before, inside or just after its duration. Values arrive through
 * callbacks that write to local variables, which the tests read after each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Motion.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/OpacityGroup.h"

namespace tidebook {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                    Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                    Ease::InOutBack, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
    // Names the failing curve by its enum value, since the checks below look the same for all of
    // them.
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Easing::Apply(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Apply(ease, 1.0f), 1.0f, 1e-6f);
    // Progress outside 0 to 1 is clamped: -3 acts as 0 and 7 as 1.
    EXPECT_NEAR(Easing::Apply(ease, -3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Apply(ease, 7.0f), 1.0f, 1e-6f);
  }
}

TEST(Easing, CurvesHaveTheirShapes) {
  // At half way InQuad gives 0.5 * 0.5 = 0.25 and OutQuad its mirror, 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(Easing::Apply(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Easing::Apply(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Easing::Apply(Ease::InOutCubic, 0.5f), 0.5f);
  // (1 - cos(pi / 4)) / 2 = (1 - 0.7071) / 2, about 0.1464.
  EXPECT_NEAR(Easing::Apply(Ease::InOutSine, 0.25f), 0.1464f, 1e-4f);
  // The back curves overshoot: below zero early, above one late.
  EXPECT_LT(Easing::Apply(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Easing::Apply(Ease::OutBack, 0.8f), 1.0f);
}

TEST(Tween, RunsOnGameTimeAndLandsExactlyOnTheEndValue) {
  World world;
  GameObject& object = world.CreateObject("o");
  float value = -1.0f;
  int completions = 0;
  TweenOptions options{0.1, Ease::OutBack};
  options.on_complete = [&] { ++completions; };
  const auto id = Tweener::On(object).Play<float>(10.0f, 20.0f, options,
                                                  [&](const float& v) { value = v; });
  EXPECT_FLOAT_EQ(value, 10.0f);  // the start value is shown at once
  world.Tick(0.05);
  EXPECT_GT(value, 10.0f);
  // The bound is 22 and not 20 because OutBack may pass the end value on its way.
  EXPECT_LT(value, 22.0f);
  EXPECT_EQ(completions, 0);
  // 0.05 + 0.049 = 0.099 leaves the tween just short of its 0.1 seconds; the next tick takes it to
  // 0.101 and past the end.
  world.Tick(0.049);
  EXPECT_TRUE(Tweener::On(object).IsPlaying(id));
  world.Tick(0.002);
  EXPECT_FLOAT_EQ(value, 20.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweener::On(object).IsPlaying(id));
  // One more frame shows that a finished tween does not complete a second time.
  world.Tick(kFrame);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, DelayHoldsTheValueUntilItHasPassed) {
  World world;
  GameObject& object = world.CreateObject("o");
  float value = -1.0f;
  TweenOptions options{0.1};
  options.delay = 0.1;
  Tweener::On(object).Play<float>(0.0f, 1.0f, options, [&](const float& v) { value = v; });
  world.Tick(0.05);
  // Still -1: during the delay not even the start value is shown, unlike a tween without delay.
  EXPECT_FLOAT_EQ(value, -1.0f);
  world.Tick(0.1);
  // 0.15 seconds have passed, 0.05 of them beyond the delay, which is half the duration. The rest
  // of the tick that ended the delay counts towards the tween.
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  world.Tick(0.06);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(Tween, AStartedTweenDoesNotAdvanceInItsOwnFrame) {
  World world;
  GameObject& object = world.CreateObject("o");
  world.Tick(kFrame);
  float value = -1.0f;
  Tweener::On(object).Play<float>(0.0f, 1.0f, {kFrame * 2}, [&](const float& v) { value = v; });
  // One frame of a two-frame tween gives 0.5. The tick before Play must not count, or the value
  // would already be at its end.
  world.Tick(kFrame);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST(Tween, BlendsVectorsAndColours) {
  World world;
  GameObject& object = world.CreateObject("o");
  Vector2 position;
  Color colour{};
  Tweener& tweener = Tweener::On(object);
  tweener.Play<Vector2>({0, 0}, {100, -50}, {1.0}, [&](const Vector2& v) { position = v; });
  tweener.Play<Color>({0, 0, 0, 0}, {200, 100, 50, 255}, {1.0, Ease::OutBack},
                          [&](const Color& c) { colour = c; });
  world.Tick(0.5);
  EXPECT_FLOAT_EQ(position.x, 50.0f);
  EXPECT_FLOAT_EQ(position.y, -25.0f);
  world.Tick(0.3);
  // At 0.8 of the way OutBack is above 1, which would push an alpha ending at 255 beyond its
  // range.
  EXPECT_EQ(colour.a, 255);  // overshoot is clamped for colours
  // 1.1 seconds in total, past the end, so the channels must rest on their exact end values.
  world.Tick(0.3);
  EXPECT_EQ(colour.r, 200);
  EXPECT_EQ(colour.b, 50);
}

TEST(Tween, DestroyingTheObjectCancelsWithoutCompleting) {
  World world;
  GameObject& object = world.CreateObject("o");
  int applied = 0;
  int completions = 0;
  TweenOptions options{0.1};
  options.on_complete = [&] { ++completions; };
  Tweener::On(object).Play<float>(0.0f, 1.0f, options, [&](const float&) { ++applied; });
  world.Tick(0.05);
  world.Destroy(object);
  // Taken after the destruction, so whatever the tween applied earlier doesn't count against it.
  // The two ticks below run well past its 0.1 seconds.
  const int applied_before = applied;
  world.Tick(0.2);
  world.Tick(0.2);
  EXPECT_EQ(applied, applied_before);
  EXPECT_EQ(completions, 0);
}

TEST(Tween, CancelStopsOneTweenAndACompletionMayChainAnother) {
  World world;
  GameObject& object = world.CreateObject("o");
  Tweener& tweener = Tweener::On(object);
  float a = 0.0f;
  float b = 0.0f;
  const auto cancelled = tweener.Play<float>(0.0f, 1.0f, {0.1}, [&](const float& v) { a = v; });
  TweenOptions chained{0.1};
  // This runs while the tweener is handling a tick and starts a tween on that same tweener, so the
  // tweener must cope with an addition at that moment.
  chained.on_complete = [&] {
    tweener.Play<float>(1.0f, 3.0f, {0.1}, [&](const float& v) { b = v; });
  };
  tweener.Play<float>(0.0f, 1.0f, chained, [&](const float& v) { b = v; });
  tweener.Cancel(cancelled);
  world.Tick(0.1);
  EXPECT_FLOAT_EQ(a, 0.0f);
  // The first tween ends on 1 and the chained one shows its start value, also 1, at once. It
  // doesn't advance in the tick that started it, so it needs the whole next tick to reach 3.
  EXPECT_FLOAT_EQ(b, 1.0f);
  world.Tick(0.1);
  EXPECT_FLOAT_EQ(b, 3.0f);
  EXPECT_EQ(tweener.PlayingCount(), 0u);
}

TEST(Motion, ShakeReturnsToRestEvenWhenRestartedMidway) {
  World world;
  GameObject& object = world.CreateObject("o");
  object.transform().position = {100, 200};
  Motion::Shake(object, 12.0f, 0.2);
  world.Tick(0.03);
  EXPECT_NE(object.transform().position.x, 100.0f);
  // The object is away from its rest position when this second shake begins. It has to come back
  // to the place held before the first shake, or repeated shakes would make the object drift.
  Motion::Shake(object, 12.0f, 0.2);
  // Twenty frames are a third of a second, longer than the 0.2 of the shake.
  for (int i = 0; i < 20; ++i) world.Tick(kFrame);
  EXPECT_FLOAT_EQ(object.transform().position.x, 100.0f);
  EXPECT_FLOAT_EQ(object.transform().position.y, 200.0f);
}

TEST(Motion, PopInScalesFromNinetyTwoPercentAndFadesIn) {
  World world;
  GameObject& object = world.CreateObject("popup");
  bool opened = false;
  Motion::PopIn(object, [&] { opened = true; });
  const OpacityGroup* group = object.GetComponent<OpacityGroup>();
  // The object was created without an OpacityGroup, so PopIn must have added one.
  ASSERT_NE(group, nullptr);
  // Scale and alpha are at their start values before any tick, so the popup is never drawn at full
  // size and opacity first.
  EXPECT_FLOAT_EQ(object.transform().scale.x, 0.92f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  world.Tick(0.12);
  EXPECT_FLOAT_EQ(object.transform().scale.y, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tidebook
