/*
 * Default answers for drawables: hits inside the rectangle, and a placement number built from the
 * exact map and rectangle.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Fingerprint.h"

namespace tidebook {

bool Drawable::HitTest(Vector2 local_point, const RectF& rect) const {
  return raycast_target_ && rect.Contains(local_point);
}

std::uint64_t Drawable::PlacementHash(const Affine2D& full, const RectF& rect) const {
  // Values go in unrounded, so even a subpixel shift counts.
  return Fingerprint()
      .Add(full.a).Add(full.b).Add(full.c).Add(full.d).Add(full.tx).Add(full.ty)
      .Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h)
      .value();
}

}  // namespace tidebook
