#pragma once

#include "engine/render/Drawable.h"

namespace tidebook {

// While its object is active, every touch that reaches it (it covers the whole canvas, whatever
// its rectangle) is swallowed; only what is drawn above it still takes the pointer.
class InputLock : public Drawable {
 public:
  void Draw(const DrawContext& /*context*/) override {}
  bool HitTest(Vector2 /*local_point*/, const RectF& /*rect*/) const override { return true; }
};

}  // namespace tidebook
