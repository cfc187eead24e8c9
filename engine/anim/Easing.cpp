/*
 * Turns linear progress into eased progress, one formula per curve. Progress is clamped to 0..1
 * first, so callers that run early or late get the end values. The Out curves are the In curves
 * run backwards, 1 - f(1 - t).
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tidebook {

namespace {

// The usual overshoot of the back curves (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;

// Below zero until t is about 0.63 (1.70158 / 2.70158), then climbs to 1.
float InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

}  // namespace

float Easing::Apply(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1.0f - InBack(1.0f - t);
    case Ease::InOutBack:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5f ? 0.5f * InBack(2.0f * t) : 1.0f - 0.5f * InBack(2.0f - 2.0f * t);
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
  }
  return t;
}

}  // namespace tidebook
