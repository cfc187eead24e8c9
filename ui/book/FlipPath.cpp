/*
 * Turns the ends of the book's bottom edge into a parabola that Point samples, x moving evenly and
 * Y giving the height there.
 */
#include "ui/book/FlipPath.h"

#include <cmath>

namespace tidebook {

FlipPath FlipPath::Between(Vector2 bottom_left, Vector2 bottom_right, int frames) {
  FlipPath path;
  path.xc = (bottom_right.x + bottom_left.x) / 2;
  path.xl = (bottom_right.x - bottom_left.x) / 2 * 0.9f;
  path.h = std::fabs(bottom_right.y) * 0.9f;
  path.dx = 2 * path.xl / static_cast<float>(frames);
  return path;
}

float FlipPath::Y(float x) const {
  // A path of no width would divide by zero.
  if (xl == 0.0f) return 0.0f;
  return -(h / (xl * xl)) * (x - xc) * (x - xc);
}

Vector2 FlipPath::Point(int step, bool forward) const {
  const float x = forward ? xc + xl - dx * step : xc - xl + dx * step;
  return {x, Y(x)};
}

}  // namespace tidebook
