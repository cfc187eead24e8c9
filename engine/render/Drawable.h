#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace tidebook {

// A component that draws its object. The scene drawer walks the object tree depth-first
// (parent before children, children in order) and calls Draw on every active Drawable; the
// pointer hits the last drawn target first. An object may carry one Drawable.
class Drawable : public Component {
 public:
  virtual void Draw(const DrawContext& context) = 0;
  // Called after the object's children have been drawn (frames, overlays on top of content).
  virtual void DrawAfterChildren(const DrawContext& /*context*/) {}

  // Whether this object catches the pointer at a point of its local space. Images and panels
  // catch inside their rectangle; plain labels and decorations let it through.
  virtual bool HitTest(Vector2 local_point, const RectF& rect) const;

  // True for a view that draws its children itself (into render targets, say, as the book
  // does with its pages); the scene drawer then leaves them out.
  virtual bool DrawsChildren() const { return false; }

  // The plain fields this drawable draws from that callers may set directly (a colour, a look),
  // folded into one number so that a change to them is seen without a mark. Setters mark the
  // object changed instead (Invalidate).
  virtual std::uint64_t StateHash() const { return 0; }

  // Where, in the object's local space, its drawing may fall: its rectangle, unless it paints
  // past it (particles flying off, a sheet curling over the desk).
  virtual RectF DrawBounds(const RectF& rect) const { return rect; }
  // A drawing of many small scattered pieces (rain) may list where each falls, in local space,
  // so that a change redraws only them and not all of DrawBounds; false when it is drawn as one.
  virtual bool DrawnPieces(const RectF& /*rect*/, std::vector<RectF>& /*pieces*/) const { return false; }
  // Whether the drawing may spill a little past DrawBounds (a shadow, a glyph's overhang),
  // by at most kSpill in its own units.
  virtual bool MaySpill() const { return true; }
  static constexpr float kSpill = 20.0f;

  // Folds where the drawable lands on the output under full (output pixels from its local
  // space) into one number: equal numbers, the same pixels. By default every fraction of a
  // pixel counts; a drawable whose drawing snaps to whole pixels may say so, so that a slow
  // drift is redrawn only when it crosses a pixel.
  virtual std::uint64_t PlacementHash(const Affine2D& full, const RectF& rect) const;

  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool catches) { raycast_target_ = catches; }

 private:
  bool raycast_target_ = true;
};

}  // namespace tidebook
