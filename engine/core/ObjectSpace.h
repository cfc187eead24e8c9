#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/RectF.h"
#include "engine/core/Transform.h"

namespace tidebook {

class GameObject;

// Where an object lies on the canvas. An object's local space has its origin at its pivot; its
// rectangle is size placed so that the pivot falls on the origin. The pivot sits at the point of
// the parent's rectangle named by anchor (0..1 on each axis), moved by position; rotation and
// scale turn around the pivot. Roots are placed in the 1920x1080 canvas.
class ObjectSpace {
 public:
  static constexpr float kCanvasWidth = 1920.0f;
  static constexpr float kCanvasHeight = 1080.0f;
  static RectF CanvasRect() { return {0, 0, kCanvasWidth, kCanvasHeight}; }

  static RectF LocalRect(const Transform& transform);
  // From the parent's local space (the canvas for a root) to the object's local space.
  static Affine2D LocalToParent(const Transform& transform, const RectF& parent_rect);
  static Affine2D LocalToCanvas(const GameObject& object);
  static Vector2 CanvasToLocal(const GameObject& object, Vector2 canvas_point);
  // The object's rectangle on the canvas (its bounds when rotated).
  static RectF CanvasBounds(const GameObject& object);
};

}  // namespace tidebook
