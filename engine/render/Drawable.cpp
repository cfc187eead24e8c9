#include "engine/render/Drawable.h"

namespace tidebook {

bool Drawable::HitTest(Vector2 local_point, const RectF& rect) const {
  return raycast_target_ && rect.Contains(local_point);
}

}  // namespace tidebook
