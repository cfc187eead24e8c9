#pragma once

#include "engine/core/RectF.h"
#include "engine/core/Transform.h"

namespace tidebook {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Composition reads like function
// application: (outer * inner)(p) == outer(inner(p)).
struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2D Translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static Affine2D Scaling(Vector2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
  // Clockwise on screen, as y points down.
  static Affine2D Rotation(float degrees);

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& inner) const;
  float Determinant() const { return a * d - b * c; }
  // The identity when the map is singular (an object scaled to zero hits nothing anyway).
  Affine2D Inverse() const;
  // True when the map only scales by positive factors and translates.
  bool IsAxisAligned() const { return b == 0.0f && c == 0.0f && a > 0.0f && d > 0.0f; }
  // Neither turned nor sheared, though perhaps mirrored.
  bool IsUpright() const { return b == 0.0f && c == 0.0f && a != 0.0f && d != 0.0f; }
  // The smallest axis-aligned rectangle holding the mapped rectangle.
  RectF MapBounds(const RectF& rect) const;
  // How much the map enlarges lengths (geometric mean of the axis scales).
  float ScaleFactor() const;
};

}  // namespace tidebook
