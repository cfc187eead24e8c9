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
  picture_.clear();
  last_fingerprint_ = 0;
  resting_since_.clear();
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
  if (kind_ != Kind::OverWhatLiesBeneath) return DrawStillParts(object, renderer, parent_map, alpha, bounds);
  const std::uint64_t fingerprint = Fingerprint()
                                        .Add(SceneDrawer::Fingerprint(object.world()))
                                        .Add(alpha)
                                        .Add(bounds.x)
                                        .Add(bounds.y)
                                        .Add(bounds.w)
                                        .Add(bounds.h)
                                        .value();
  if (picture_.empty() || fingerprint != picture_fingerprint_) {
    picture_.clear();
    // Still changing: drawn as usual until it has held still for a while, so an animation that
    // steps every few frames is not drawn twice on each step.
    const std::uint64_t frame = object.world().clock().FrameCount();
    if (fingerprint != last_fingerprint_) {
      last_fingerprint_ = fingerprint;
      last_frame_ = frame;
      return false;
    }
    if (frame < last_frame_ + kRestFrames) return false;
    if (renderer.DrawingParts()) return false;
    if (!Make(object, renderer, parent_map, alpha, bounds, nullptr)) return false;
    picture_fingerprint_ = fingerprint;
  }
  DrawPicture(renderer);
  return true;
}

void RenderCache::DrawPicture(Renderer& renderer) const {
  for (const LayerPicture::Piece& piece : picture_) {
    if (piece.darkening) {
      renderer.LayOverOutput(*piece.darkening, *piece.colour, piece.x, piece.y);
    } else {
      renderer.CopyToOutput(*piece.colour, piece.x, piece.y);
    }
  }
}

bool RenderCache::DrawnOverLive(std::vector<bool>& live) const {
  bool added = false;
  for (std::size_t i = 0; i < looks_.size(); ++i) {
    if (!live[i] || looks_[i].bounds.Empty()) continue;
    for (std::size_t j = i + 1; j < looks_.size(); ++j) {
      if (!live[j] && !looks_[i].bounds.Intersect(looks_[j].bounds).Empty()) live[j] = added = true;
    }
  }
  return added;
}

bool RenderCache::DrawStillParts(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha,
                                 const RectF& bounds) {
  const std::uint64_t seed = Fingerprint().Add(alpha).Add(bounds.x).Add(bounds.y).Add(bounds.w).Add(bounds.h).value();
  SceneDrawer::Looks(object, parent_map, alpha, looks_);
  const std::size_t count = looks_.size();
  const std::uint64_t frame = object.world().clock().FrameCount();
  // Another tree or place: every object starts resting anew.
  const bool same_tree = seed == last_seed_ && count == resting_since_.size();
  last_seed_ = seed;
  resting_since_.resize(count);
  last_looks_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!same_tree || looks_[i].look != last_looks_[i]) resting_since_[i] = frame;
    last_looks_[i] = looks_[i].look;
  }
  moving_now_.resize(count);
  for (std::size_t i = 0; i < count; ++i) moving_now_[i] = frame < resting_since_[i] + kRestFrames;

  // The picture holds the objects that were still when it was made; those must look the same,
  // and nothing still may lie over a moving one, as the moving are drawn last.
  bool holds = !picture_.empty() && same_tree && picture_looks_.size() == count;
  for (std::size_t i = 0; holds && i < count; ++i) {
    if (!picture_moving_[i]) holds = looks_[i].look == picture_looks_[i];
  }
  std::vector<bool> live = picture_moving_;
  holds = holds && !DrawnOverLive(live);
  if (!holds) picture_.clear();
  // What a picture made now would hold: the still objects, less those drawn over a moving one.
  live = moving_now_;
  DrawnOverLive(live);
  // Made again when it could hold more than it does, but not on every frame something settles;
  // still objects drawn over a moving one stay out however long they rest.
  bool settled_more = false;
  for (std::size_t i = 0; holds && !settled_more && i < count; ++i) settled_more = picture_moving_[i] && !live[i];
  settled_more = settled_more && frame >= picture_frame_ + kRestFrames;
  const bool any_kept = std::find(live.begin(), live.end(), false) != live.end();
  if ((!holds || settled_more) && any_kept) {
    std::vector<bool> chosen(count);
    for (std::size_t i = 0; i < count; ++i) chosen[i] = !live[i];
    // A layer's picture covers what its still objects draw; a page's, its rectangle.
    RectF area = bounds;
    if (kind_ == Kind::Layer) {
      RectF drawn;
      for (std::size_t i = 0; i < count; ++i) {
        if (chosen[i]) drawn = drawn.Union(looks_[i].bounds);
      }
      // Every pixel it touches, even in part.
      const RectF output = renderer.view().MapBounds(drawn);
      const float left = std::floor(output.x), top = std::floor(output.y);
      area = {left, top, std::ceil(output.Right()) - left, std::ceil(output.Bottom()) - top};
    }
    if (Make(object, renderer, parent_map, alpha, area, &chosen)) {
      picture_moving_ = live;
      picture_looks_.resize(count);
      for (std::size_t i = 0; i < count; ++i) picture_looks_[i] = looks_[i].look;
      picture_frame_ = frame;
    } else {
      picture_.clear();
    }
  }
  if (picture_.empty()) return false;
  DrawPicture(renderer);
  if (std::find(picture_moving_.begin(), picture_moving_.end(), true) != picture_moving_.end()) {
    SceneDrawer::DrawChosen(object, renderer, parent_map, alpha, picture_moving_);
  }
  return true;
}

bool RenderCache::Make(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha,
                       const RectF& bounds, const std::vector<bool>* chosen) {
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
  if (chosen) {
    SceneDrawer::DrawChosen(object, renderer, canvas_to_picture * parent_map, alpha, *chosen);
  } else {
    SceneDrawer::DrawSubtree(object, renderer, canvas_to_picture * parent_map, alpha);
  }
  renderer.EndTarget();
  if (kind_ == Kind::Layer) {
    PixelGrid pixels;
    if (!renderer.ReadPixels(*target, pixels)) return false;
    picture_ = LayerPicture::Pieces(renderer.native(), pixels, left, top);
    return !picture_.empty();
  }
  target->SetOpaque(true);
  picture_ = {LayerPicture::Piece{nullptr, std::move(target), left, top}};
  return true;
}

}  // namespace tidebook
