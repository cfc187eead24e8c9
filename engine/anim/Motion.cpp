/*
 * Builds the stock movements as tweens on the object's own Tweener, each with a setter that writes
 * straight to the transform or opacity group. Moves, scalings, turns and fades start from the
 * value found at the call, a popup from fixed ones. Only a shake replaces its predecessor; other
 * tweens on the same property keep running side by side and both write it.
 */
#include "engine/anim/Motion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/OpacityGroup.h"

namespace tidebook {

namespace {

// Popups open from 92 % of their size in 0.12 s.
constexpr float kPopInStartScale = 0.92f;
constexpr double kPopInSeconds = 0.12;

// A shake in progress, remembered per object so that a second shake starts from the rest
// position rather than from a displaced one.
class ShakeState : public Component {
 public:
  Vector2 rest;
  // 0 matches no tween, as ids start at 1.
  Tweener::TweenId tween = 0;
};

}  // namespace

Motion::TweenId Motion::MoveTo(GameObject& object, Vector2 to, TweenOptions options) {
  Transform& transform = object.transform();
  // The start is read here even when the options hold a delay, so a position set during the wait
  // is overwritten once the tween begins.
  return Tweener::On(object).Play<Vector2>(transform.position, to, std::move(options),
                                           [&transform](const Vector2& v) { transform.position = v; });
}

Motion::TweenId Motion::ScaleTo(GameObject& object, Vector2 to, TweenOptions options) {
  Transform& transform = object.transform();
  return Tweener::On(object).Play<Vector2>(transform.scale, to, std::move(options),
                                           [&transform](const Vector2& v) { transform.scale = v; });
}

Motion::TweenId Motion::RotateTo(GameObject& object, float degrees, TweenOptions options) {
  Transform& transform = object.transform();
  return Tweener::On(object).Play<float>(
      transform.rotation_degrees, degrees, std::move(options),
      [&transform](const float& v) { transform.rotation_degrees = v; });
}

Motion::TweenId Motion::Shake(GameObject& object, float amplitude, double seconds,
                              float frequency_hz) {
  Tweener& tweener = Tweener::On(object);
  ShakeState* state = object.GetComponent<ShakeState>();
  if (!state) {
    state = &object.AddComponent<ShakeState>();
    state->rest = object.transform().position;
  } else if (tweener.IsPlaying(state->tween)) {
    // The cancelled shake leaves the object displaced and runs no completion, so the stored rest
    // is kept, not read again from the transform.
    tweener.Cancel(state->tween);
  } else {
    // No shake is running, so wherever the object stands now is its new rest.
    state->rest = object.transform().position;
  }
  Transform& transform = object.transform();
  const Vector2 rest = state->rest;
  TweenOptions options{seconds, Ease::Linear};
  options.on_complete = [&transform, rest] { transform.position = rest; };
  // Two sines at unrelated rates wander without repeating a visible pattern.
  auto shake = [&transform, rest, amplitude, seconds, frequency_hz](const float& k) {
    const float t = k * static_cast<float>(seconds);
    // The swing shrinks to 0 as k reaches 1. At k = 0 the object is already displaced: with
    // amplitude 10, y is off by 10 * sin(1.1), about 8.9.
    const float decay = amplitude * (1.0f - k);
    const float phase = 2.0f * std::numbers::pi_v<float> * frequency_hz * t;
    transform.position = {rest.x + decay * std::sin(phase),
                          rest.y + decay * std::sin(phase * 1.37f + 1.1f)};
  };
  state->tween = tweener.Play<float>(0.0f, 1.0f, std::move(options), shake);
  return state->tween;
}

namespace {

OpacityGroup& GroupOf(GameObject& object) {
  if (auto* group = object.GetComponent<OpacityGroup>()) return *group;
  return object.AddComponent<OpacityGroup>();
}

}  // namespace

Motion::TweenId Motion::FadeTo(GameObject& object, float alpha, TweenOptions options) {
  OpacityGroup& group = GroupOf(object);
  return Tweener::On(object).Play<float>(group.alpha, alpha, std::move(options),
                                         [&group](const float& a) { group.alpha = a; });
}

Motion::TweenId Motion::PopIn(GameObject& object, std::function<void()> on_complete) {
  Transform& transform = object.transform();
  OpacityGroup& group = GroupOf(object);
  TweenOptions options{kPopInSeconds, Ease::OutCubic};
  options.on_complete = std::move(on_complete);
  return Tweener::On(object).Play<float>(
      0.0f, 1.0f, std::move(options),
      [&transform, &group](const float& k) {
        // Halfway through the time OutCubic gives 0.875, so the scale is 0.99 and alpha 0.875.
        // Whatever scale the object had before is overwritten.
        const float scale = Lerp(kPopInStartScale, 1.0f, k);
        transform.scale = {scale, scale};
        group.alpha = std::clamp(k, 0.0f, 1.0f);
      });
}

}  // namespace tidebook
