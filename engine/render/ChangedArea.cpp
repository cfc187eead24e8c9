#include "engine/render/ChangedArea.h"

#include <algorithm>
#include <cmath>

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

// Two overlapping rectangles become one while that draws at most this share of the smaller more
// than the two: a streak where it was and where it is, not a streak and the ship it crosses.
constexpr float kMostWastedInUnion = 0.25f;

// Sweeps at most before MakeDisjoint gives up and joins everything.
constexpr int kMostSweeps = 32;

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
  MakeDisjoint();
  if (changed_.size() > kMaxRects) {
    RectF all;
    for (const RectF& rect : changed_) all = all.Union(rect);
    changed_.assign(1, all);
  }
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
    auto output_of = [&](const RectF& local, float spill) {
      return map.MapBounds(local.Inset(-spill, -spill, -spill, -spill))
          .Inset(-kSpillPixels, -kSpillPixels, -kSpillPixels, -kSpillPixels)
          .Intersect(clip);
    };
    const RectF bounds = output_of(drawable->DrawBounds(rect), Drawable::kSpill);
    auto [it, added] = seen_.try_emplace(&object);
    Look& seen = it->second;
    if (added || seen.hash != look.value()) {
      MarkLook(seen);  // where it was
      pieces_.clear();
      seen.scattered = drawable->DrawnPieces(rect, pieces_);
      seen.pieces.clear();
      // Pieces say exactly where they fall: no spill in local units.
      for (const RectF& piece : pieces_) {
        if (const RectF output = output_of(piece, 0.0f); !output.Empty()) seen.pieces.push_back(output);
      }
      seen.bounds = bounds;
      MarkLook(seen);  // where it is
    }
    seen.hash = look.value();
    seen.bounds = bounds;
    seen.pass = pass_;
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

void ChangedArea::MarkLook(const Look& look) {
  if (!look.scattered) {
    Mark(look.bounds);
    return;
  }
  for (const RectF& piece : look.pieces) Mark(piece);
}

void ChangedArea::MakeDisjoint() {
  std::vector<bool> gone;
  std::vector<RectF> pieces;
  bool changed = true;
  for (int sweep = 0; changed; ++sweep) {
    changed = false;
    if (sweep == kMostSweeps) {
      // Joins and cuts that keep finding new overlaps: one rectangle round them all.
      RectF all;
      for (const RectF& rect : changed_) all = all.Union(rect);
      changed_.assign(1, all);
      return;
    }
    // Swept from the left: only rectangles starting before one ends can overlap it.
    std::sort(changed_.begin(), changed_.end(), [](const RectF& a, const RectF& b) { return a.x < b.x; });
    gone.assign(changed_.size(), false);
    pieces.clear();
    for (std::size_t i = 0; i < changed_.size(); ++i) {
      for (std::size_t j = i + 1; !gone[i] && j < changed_.size() && changed_[j].x < changed_[i].Right(); ++j) {
        const RectF overlap = changed_[i].Intersect(changed_[j]);
        if (gone[j] || overlap.Empty()) continue;
        changed = true;
        const RectF both = changed_[i].Union(changed_[j]);
        const float covered = Area(changed_[i]) + Area(changed_[j]) - Area(overlap);
        if (Area(both) - covered <= kMostWastedInUnion * std::min(Area(changed_[i]), Area(changed_[j]))) {
          // A rain streak where it was and where it is: one rectangle. This sweep goes on past
          // the grown right edge; the next finds any it now reaches behind it.
          changed_[i] = both;
          gone[j] = true;
          continue;
        }
        // A streak across a bobbing ship: the smaller is cut round the larger, so neither
        // grows into what did not change.
        const std::size_t cut = Area(changed_[i]) < Area(changed_[j]) ? i : j;
        const RectF& keep = changed_[cut == i ? j : i];
        const RectF& rect = changed_[cut];
        const float middle_top = std::max(rect.y, keep.y), middle_bottom = std::min(rect.Bottom(), keep.Bottom());
        for (const RectF& piece : {RectF{rect.x, rect.y, rect.w, keep.y - rect.y},
                                   RectF{rect.x, keep.Bottom(), rect.w, rect.Bottom() - keep.Bottom()},
                                   RectF{rect.x, middle_top, keep.x - rect.x, middle_bottom - middle_top},
                                   RectF{keep.Right(), middle_top, rect.Right() - keep.Right(), middle_bottom - middle_top}}) {
          if (!piece.Empty()) pieces.push_back(piece);
        }
        gone[cut] = true;
      }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < changed_.size(); ++i) {
      if (!gone[i]) changed_[kept++] = changed_[i];
    }
    changed_.resize(kept);
    changed_.insert(changed_.end(), pieces.begin(), pieces.end());
  }
}

}  // namespace tidebook
