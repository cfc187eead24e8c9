/*
 * Converts between an object's local space and the canvas by multiplying one affine map per level
 * of the tree. Nothing is kept between calls: each one climbs the parents up to the root, so it
 * reflects the transforms as they are now and costs more the deeper the object lies.
 */
#include "engine/core/ObjectSpace.h"

#include "engine/core/GameObject.h"

namespace tidebook {

RectF ObjectSpace::LocalRect(const Transform& transform) {
  return {-transform.pivot.x * transform.size.x, -transform.pivot.y * transform.size.y,
          transform.size.x, transform.size.y};
}

Affine2D ObjectSpace::LocalToParent(const Transform& transform, const RectF& parent_rect) {
  // With pivot and anchor both 0.5, a parent 200 wide has its left edge at -100, so x is -100 +
  // 100 + position.x.
  const Vector2 origin{parent_rect.x + parent_rect.w * transform.anchor.x + transform.position.x,
                       parent_rect.y + parent_rect.h * transform.anchor.y + transform.position.y};
  Affine2D map = Affine2D::Translation(origin);
  if (transform.rotation_degrees != 0.0f) map = map * Affine2D::Rotation(transform.rotation_degrees);
  if (transform.scale.x != 1.0f || transform.scale.y != 1.0f) map = map * Affine2D::Scaling(transform.scale);
  return map;
}

Affine2D ObjectSpace::LocalToCanvas(const GameObject& object) {
  const GameObject* parent = object.parent();
  const RectF parent_rect = parent ? LocalRect(parent->transform()) : CanvasRect();
  const Affine2D to_parent = LocalToParent(object.transform(), parent_rect);
  return parent ? LocalToCanvas(*parent) * to_parent : to_parent;
}

Vector2 ObjectSpace::CanvasToLocal(const GameObject& object, Vector2 canvas_point) {
  return LocalToCanvas(object).Inverse().Apply(canvas_point);
}

RectF ObjectSpace::CanvasBounds(const GameObject& object) {
  return LocalToCanvas(object).MapBounds(LocalRect(object.transform()));
}

}  // namespace tidebook
