#pragma once

#include "engine/core/Transform.h"

namespace tidebook {

// The path the turned page's corner follows: a downward parabola over the book's bottom edge,
// its apex at the middle of the book, walked in a fixed number of steps.
struct FlipPath {
  float xc = 0.0f;  // the middle of the book
  float xl = 0.0f;  // half the width of the path
  float h = 0.0f;   // depth of the path
  float dx = 0.0f;  // step per frame

  // From the ends of the book's bottom edge (book coordinates, y up).
  static FlipPath Between(Vector2 bottom_left, Vector2 bottom_right, int frames);

  float Y(float x) const;
  // Where the corner is at step i: a forward turn starts at the right end, a backward one at
  // the left end.
  Vector2 Point(int step, bool forward) const;
};

}  // namespace tidebook
