#include "engine/render/RenderCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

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
  // A faded opaque subtree lets what lies beneath show: no longer one opaque picture.
  if (kind_ == Kind::Opaque && alpha < 1.0f) return false;
  const RectF bounds = map.MapBounds(ObjectSpace::LocalRect(object.transform()));
  const bool over_beneath = kind_ == Kind::OverWhatLiesBeneath;
  const std::uint64_t fingerprint = Fingerprint()
                                        .Add(over_beneath ? SceneDrawer::Fingerprint(object.world())
                                                          : SceneDrawer::Fingerprint(object))
                                        .Add(alpha)
                                        .Add(bounds.x)
                                        .Add(bounds.y)
                                        .Add(bounds.w)
                                        .Add(bounds.h)
                                        .value();
  if (!picture_ || fingerprint != picture_fingerprint_) {
    picture_.reset();
    // Still changing: drawn as usual until it has held still for a while, so an animation that
    // steps every few frames is not drawn twice on each step.
    const std::uint64_t frame = object.world().clock().FrameCount();
    if (fingerprint != last_fingerprint_) {
      last_fingerprint_ = fingerprint;
      last_frame_ = frame;
      return false;
    }
    if (frame < last_frame_ + kRestFrames) return false;
    if (over_beneath && renderer.DrawingParts()) return false;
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
  const int width = right - left, height = bottom - top;
  // What this frame has drawn beneath so far, under the subtree in the picture.
  TexturePtr beneath;
  if (kind_ == Kind::OverWhatLiesBeneath) {
    PixelGrid pixels;
    if (!renderer.ReadOutput(left, top, width, height, pixels)) return false;
    beneath = Texture::FromPixels(renderer.native(), pixels);
    if (!beneath) return false;
    beneath->SetOpaque(true);
  }
  TexturePtr target = Texture::CreateTarget(renderer.native(), width, height);
  if (!target) return false;
  const Affine2D canvas_to_picture = Affine2D::Translation({-static_cast<float>(left), -static_cast<float>(top)}) * renderer.view();
  renderer.BeginTarget(*target, renderer.PixelScale());
  renderer.Clear(Color{0, 0, 0, 0});
  if (beneath) renderer.CopyToOutput(*beneath, 0, 0);
  SceneDrawer::DrawSubtree(object, renderer, canvas_to_picture * parent_map, alpha);
  renderer.EndTarget();
  target->SetOpaque(true);
  picture_ = std::move(target);
  picture_x_ = left;
  picture_y_ = top;
  return true;
}

}  // namespace tidebook
