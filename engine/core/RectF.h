/*
 * Does rectangle arithmetic on plain values; each operation returns a new result and leaves its
 * operands unchanged.
 */
#pragma once

#include <algorithm>

#include "engine/core/Transform.h"

namespace tidebook {

// An axis-aligned rectangle: top-left corner, width and height (y grows downwards).
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  // The left and top edges are inside, the right and bottom ones outside, so a point on the border
  // between two adjoining rectangles belongs to just one.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.y >= y && point.x < x + w && point.y < y + h;
  }
  RectF Intersect(const RectF& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(Right(), other.Right());
    const float bottom = std::min(Bottom(), other.Bottom());
    // Without overlap the size is 0, not negative: x ranges 0..10 and 20..30 give left 20 and
    // width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  RectF Union(const RectF& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const float left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
  }
  // Margins wider than the rectangle give size 0, though the corner still moves by the full left
  // and top.
  RectF Inset(float left, float top, float right, float bottom) const {
    return {x + left, y + top, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)};
  }

  bool operator==(const RectF&) const = default;
};

}  // namespace tidebook
