#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/RectF.h"

namespace tidebook {

class GameObject;
class World;

// Where on the output a frame differs from the last one recorded. Every drawn object's look
// (its place on the output, its fading and clip, its drawable's state, what is drawn just before
// it) is kept from one call to the next; an object whose look moved marks where it was and where
// it is, and one no longer drawn marks where it was. Redrawing the whole scene clipped to those
// rectangles gives the same picture as drawing it all, for a fraction of the pixels when only a
// ship bobs on a still page. A drawable of scattered pieces (rain) marks only its pieces.
class ChangedArea {
 public:
  // At most this many rectangles come back, none overlapping another: all are drawn in one
  // walk of the scene. More would be one rectangle round them all.
  static constexpr std::size_t kMaxRects = 160;

  // Records the world as it would be drawn through view onto an output of this size, and
  // returns the output rectangles (whole pixels) that changed since the last call. The first
  // call, and one after Forget, reports the whole output.
  const std::vector<RectF>& Update(const World& world, const Affine2D& view, int output_w, int output_h);
  // The next Update reports everything (the output no longer holds what was recorded).
  void Forget() { seen_.clear(); }

  // The changed share of the output, 0 to 1.
  float ChangedShare() const { return share_; }

 private:
  struct Look {
    std::uint64_t hash = 0;
    RectF bounds;
    std::uint64_t pass = 0;
    std::vector<RectF> pieces;  // a scattered drawing's, in output pixels
    bool scattered = false;
  };
  struct Walk;

  void Visit(const GameObject& object, Walk& walk, const Affine2D& parent_map, const RectF& parent_rect,
             float parent_alpha, std::uint64_t parent_chain, const RectF& clip);
  void Mark(const RectF& bounds);
  void MarkLook(const Look& look);
  // Until no rectangle overlaps another: near ones become one, others are cut round each other.
  void MakeDisjoint();

  std::unordered_map<const GameObject*, Look> seen_;
  std::uint64_t pass_ = 0;
  std::vector<RectF> changed_;
  std::vector<RectF> pieces_;
  float share_ = 0.0f;
};

}  // namespace tidebook
