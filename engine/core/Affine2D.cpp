/*
 * Builds, composes and inverts 2D maps and measures what they do to rectangles and lengths.
 * Inverse and ScaleFactor both rest on the determinant.
 */
#include "engine/core/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tidebook {

Affine2D Affine2D::Rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // At 90 degrees (1, 0) goes to (0, 1), which is down the screen.
  return {cosine, sine, -sine, cosine, 0, 0};
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          a * inner.tx + c * inner.ty + tx,
          b * inner.tx + d * inner.ty + ty};
}

Affine2D Affine2D::Inverse() const {
  const float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {};
  const float inv = 1.0f / det;
  // The offset is undone through the inverted linear part: scale 2 with tx 10 inverts to scale 0.5
  // with tx -5.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

RectF Affine2D::MapBounds(const RectF& rect) const {
  // Under a turn any corner can become the outermost one, so all four are mapped.
  const Vector2 corners[4] = {Apply({rect.x, rect.y}), Apply({rect.Right(), rect.y}),
                              Apply({rect.x, rect.Bottom()}), Apply({rect.Right(), rect.Bottom()})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Vector2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  return {left, top, right - left, bottom - top};
}

float Affine2D::ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }

}  // namespace tidebook
