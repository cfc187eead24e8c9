#pragma once

#include <SDL_pixels.h>

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace tidebook {

// Blends between two values by k; k outside 0..1 extrapolates (the back easings overshoot),
// except for colours, whose channels stay within 0..255.
inline float Lerp(float from, float to, float k) { return from + (to - from) * k; }

inline double Lerp(double from, double to, float k) { return from + (to - from) * k; }

inline Vector2 Lerp(Vector2 from, Vector2 to, float k) {
  return {Lerp(from.x, to.x, k), Lerp(from.y, to.y, k)};
}

inline SDL_Color Lerp(SDL_Color from, SDL_Color to, float k) {
  auto channel = [k](Uint8 a, Uint8 b) {
    return static_cast<Uint8>(std::clamp(std::lround(Lerp(float(a), float(b), k)), 0L, 255L));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

}  // namespace tidebook
