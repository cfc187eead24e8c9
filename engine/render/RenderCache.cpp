#include "engine/render/RenderCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

namespace {

// Drawing with blending into a clear picture leaves each colour multiplied by its coverage;
// dividing it out again lets the picture be blended like any other texture, with the same
// result as drawing the subtree straight onto what lies beneath.
void Unpremultiply(PixelGrid& grid) {
  for (std::uint32_t& pixel : grid.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    if (alpha == 0) {
      pixel = 0;
      continue;
    }
    auto channel = [&](int shift) {
      const std::uint32_t value = (pixel >> shift) & 0xFFu;
      return std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha) << shift;
    };
    pixel = (alpha << 24) | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

void RenderCache::OnDisable() {
  picture_.reset();
  last_fingerprint_ = 0;
}

bool RenderCache::Draw(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha) {
  if (renderer.InTarget()) return false;
  const GameObject* parent = object.parent();
  const RectF parent_rect = parent ? ObjectSpace::LocalRect(parent->transform()) : ObjectSpace::CanvasRect();
  const Affine2D map = renderer.view() * parent_map * ObjectSpace::LocalToParent(object.transform(), parent_rect);
  // Turned or mirrored, the subtree is not the upright picture a copy can show.
  if (!map.IsAxisAligned()) return false;
  const RectF bounds = map.MapBounds(ObjectSpace::LocalRect(object.transform()));
  const std::uint64_t fingerprint = Fingerprint()
                                        .Add(SceneDrawer::Fingerprint(object))
                                        .Add(alpha)
                                        .Add(bounds.x)
                                        .Add(bounds.y)
                                        .Add(bounds.w)
                                        .Add(bounds.h)
                                        .value();
  if (!picture_ || fingerprint != picture_fingerprint_) {
    picture_.reset();
    // Still changing: drawn as usual until it holds still for a frame.
    if (fingerprint != std::exchange(last_fingerprint_, fingerprint)) return false;
    if (!Make(object, renderer, parent_map, alpha, bounds)) return false;
    picture_fingerprint_ = fingerprint;
  }
  renderer.CopyToOutput(*picture_, picture_x_, picture_y_);
  return true;
}

bool RenderCache::Make(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha,
                       const RectF& bounds) {
  int output_w = 0, output_h = 0;
  renderer.OutputSize(output_w, output_h);
  // Whole output pixels, as drawing them straight would round them, and only those on screen.
  const int left = std::max(0, static_cast<int>(std::round(bounds.x)));
  const int top = std::max(0, static_cast<int>(std::round(bounds.y)));
  const int right = std::min(output_w, static_cast<int>(std::round(bounds.Right())));
  const int bottom = std::min(output_h, static_cast<int>(std::round(bounds.Bottom())));
  if (right <= left || bottom <= top) return false;
  TexturePtr target = Texture::CreateTarget(renderer.native(), right - left, bottom - top);
  if (!target) return false;
  const Affine2D canvas_to_picture = Affine2D::Translation({-static_cast<float>(left), -static_cast<float>(top)}) * renderer.view();
  renderer.BeginTarget(*target, renderer.PixelScale());
  renderer.Clear(Color{0, 0, 0, 0});
  SceneDrawer::DrawSubtree(object, renderer, canvas_to_picture * parent_map, alpha);
  renderer.EndTarget();
  if (opaque_ && alpha >= 1.0f) {
    target->SetOpaque(true);
    picture_ = std::move(target);
  } else {
    PixelGrid grid;
    if (!renderer.ReadPixels(*target, grid)) return false;
    target.reset();
    Unpremultiply(grid);
    picture_ = Texture::FromPixels(renderer.native(), grid);
    if (!picture_) return false;
  }
  picture_x_ = left;
  picture_y_ = top;
  return true;
}

}  // namespace tidebook
