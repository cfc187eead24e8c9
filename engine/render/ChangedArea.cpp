#include "engine/render/ChangedArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mask.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

namespace {

// Drawing may spill past an object's rectangle (Drawable::kSpill in its own units) and, with
// smoothing at the edges, by this much more in output pixels after mapping.
constexpr float kSpillPixels = 2.0f;

float Area(const RectF& rect) { return rect.Empty() ? 0.0f : rect.w * rect.h; }

// Out to whole pixels, as the clip will be.
RectF WholePixels(const RectF& rect) {
  const float left = std::floor(rect.x), top = std::floor(rect.y);
  return {left, top, std::ceil(rect.Right()) - left, std::ceil(rect.Bottom()) - top};
}

}  // namespace

struct ChangedArea::Walk {
  const GameObject* drawn_before = nullptr;
};

const std::vector<RectF>& ChangedArea::Update(const World& world, const Affine2D& view, int output_w, int output_h) {
  const bool first = seen_.empty();
  ++pass_;
  changed_.clear();
  const RectF output{0, 0, static_cast<float>(output_w), static_cast<float>(output_h)};
  Walk walk;
  for (const GameObject* root : SceneDrawer::OrderedRoots(world)) {
    Visit(*root, walk, view, ObjectSpace::CanvasRect(), 1.0f, 0, output);
  }
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (it->second.pass == pass_) {
      ++it;
      continue;
    }
    Mark(it->second.bounds);
    it = seen_.erase(it);
  }
  if (first) changed_.assign(1, output);
  for (RectF& rect : changed_) rect = WholePixels(rect).Intersect(output);
  std::erase_if(changed_, [](const RectF& rect) { return rect.Empty(); });
  Merge();
  float area = 0.0f;
  for (const RectF& rect : changed_) area += Area(rect);
  share_ = Area(output) > 0.0f ? std::min(1.0f, area / Area(output)) : 0.0f;
  return changed_;
}

void ChangedArea::Visit(const GameObject& object, Walk& walk, const Affine2D& parent_map, const RectF& parent_rect,
                        float parent_alpha, std::uint64_t parent_chain, const RectF& clip) {
  if (object.IsDestroyed() || !object.activeSelf()) return;
  const Transform& transform = object.transform();
  const Affine2D map = parent_map * ObjectSpace::LocalToParent(transform, parent_rect);
  const RectF rect = ObjectSpace::LocalRect(transform);
  float alpha = parent_alpha;
  if (const auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0.0f) return;
  // What an object looks like depends on everything above it: a mark of change on a parent
  // counts for its children too.
  const std::uint64_t chain = Fingerprint().Add(parent_chain).Add(&object).Add(object.revision()).value();
  const Drawable* drawable = object.GetComponent<Drawable>();
  if (drawable && drawable->enabled()) {
    Fingerprint look;
    look.Add(chain).Add(walk.drawn_before).Add(alpha);
    look.Add(drawable->PlacementHash(map, rect));
    look.Add(clip.x).Add(clip.y).Add(clip.w).Add(clip.h);
    for (const auto& component : object.components()) look.Add(component.get()).Add(component->enabled());
    look.Add(drawable->StateHash());
    const RectF spilled = drawable->DrawBounds(rect).Inset(-Drawable::kSpill, -Drawable::kSpill, -Drawable::kSpill, -Drawable::kSpill);
    const RectF bounds =
        map.MapBounds(spilled).Inset(-kSpillPixels, -kSpillPixels, -kSpillPixels, -kSpillPixels).Intersect(clip);
    auto [it, added] = seen_.try_emplace(&object);
    Look& seen = it->second;
    if (added || seen.hash != look.value()) {
      Mark(seen.bounds);
      Mark(bounds);
    }
    seen = Look{look.value(), bounds, pass_};
    walk.drawn_before = &object;
  }
  RectF inner_clip = clip;
  if (const auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
    inner_clip = clip.Intersect(map.MapBounds(rect));
  }
  for (const auto& child : object.children()) Visit(*child, walk, map, rect, alpha, chain, inner_clip);
}

void ChangedArea::Mark(const RectF& bounds) {
  if (!bounds.Empty()) changed_.push_back(bounds);
}

// Overlapping rectangles become one, then the pair whose union wastes least, until few remain:
// each rectangle is one more walk of the scene.
void ChangedArea::Merge() {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < changed_.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < changed_.size() && !merged; ++j) {
        if (changed_[i].Intersect(changed_[j]).Empty()) continue;
        changed_[i] = changed_[i].Union(changed_[j]);
        changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  while (changed_.size() > kMaxRects) {
    std::size_t best_i = 0, best_j = 1;
    float best_waste = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < changed_.size(); ++i) {
      for (std::size_t j = i + 1; j < changed_.size(); ++j) {
        const float waste = Area(changed_[i].Union(changed_[j])) - Area(changed_[i]) - Area(changed_[j]);
        if (waste < best_waste) {
          best_waste = waste;
          best_i = i;
          best_j = j;
        }
      }
    }
    changed_[best_i] = changed_[best_i].Union(changed_[best_j]);
    changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(best_j));
    // A union may now overlap a third rectangle.
    Merge();
  }
}

}  // namespace tidebook
