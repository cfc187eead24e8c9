#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/RectF.h"

namespace tidebook {

class Renderer;

// What a Drawable gets when its turn comes: the renderer, the map from its object's local space
// (origin at the pivot) to the canvas, its rectangle in that space, and the opacity its
// ancestors' OpacityGroups leave it (multiply your colours' alpha by it).
struct DrawContext {
  Renderer& renderer;
  Affine2D transform;
  RectF rect;
  float alpha = 1.0f;
};

}  // namespace tidebook
