#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Color.h"

namespace tidebook {

// Blends between two values by k; k outside 0..1 extrapolates (the back easings overshoot),
// except for colours, which stop at their ends.
inline float Lerp(float from, float to, float k) { return from + (to - from) * k; }

inline double Lerp(double from, double to, float k) { return from + (to - from) * k; }

inline Vector2 Lerp(Vector2 from, Vector2 to, float k) {
  return {Lerp(from.x, to.x, k), Lerp(from.y, to.y, k)};
}

inline Color Lerp(Color from, Color to, float k) { return Color::Lerp(from, to, k); }

}  // namespace tidebook
