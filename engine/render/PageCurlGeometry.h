#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace tidebook {

// Which page of an open book is being turned over.
enum class TurnDirection {
  Forward,   // the right page is turned over to the left
  Backward,  // the left page is turned over to the right
};

// A corner of a curl polygon. Positions are book coordinates (below); uv addresses a whole
// spread (both pages), u 0..1 left to right, v 0..1 top to bottom; shade is 0..1 and means what
// the polygon says.
struct CurlVertex {
  Vector2 position;
  Vector2 uv;
  float shade = 0.0f;
};

// A convex polygon, its corners in order.
struct CurlPolygon {
  std::vector<CurlVertex> vertices;

  bool Empty() const { return vertices.size() < 3; }
  float Area() const;
  // Triangles as a fan over the corners, indices into vertices.
  std::vector<int> FanIndices() const;
};

// The shape of a page being turned, cut along its fold.
struct CurlShape {
  Vector2 corner;        // where the dragged corner is, after clamping
  bool folded = false;   // false: the sheet lies flat and only `flat` is filled
  Vector2 fold_start;    // the fold line's ends on the sheet's edges
  Vector2 fold_end;
  float progress = 0.0f; // 0 at the starting corner, 1 when the sheet lies on the other side

  CurlPolygon flat;      // the part of the turning sheet still lying down (front texture)
  CurlPolygon back;      // the part turned over, folded across: uv into the page beneath's spread
                         // mirrored, so it reads right once the turn is done
  CurlPolygon revealed;  // where the sheet has lifted away: the page beneath shows
  CurlPolygon fold_shadow;   // on `revealed` along the fold; shade is the darkness
  CurlPolygon back_shading;  // on `back` along the fold, where the paper bends; shade as above
  CurlPolygon crease;        // a thin band of `flat` along the fold; shade as above
};

// The pure geometry of a page curl on an open book of two pages, each page_width wide and
// page_height high. Book coordinates: origin at the middle of the spine, x to the right, y up;
// the bottom edge runs from (-page_width, -page_height/2) to (page_width, -page_height/2).
class PageCurlGeometry {
 public:
  PageCurlGeometry(float page_width, float page_height);

  float page_width() const { return page_width_; }
  float page_height() const { return page_height_; }
  Vector2 BottomRight() const { return {page_width_, -page_height_ * 0.5f}; }
  Vector2 BottomLeft() const { return {-page_width_, -page_height_ * 0.5f}; }
  // The corner a turn starts from and the one it lands on.
  Vector2 StartCorner(TurnDirection direction) const;
  Vector2 EndCorner(TurnDirection direction) const;

  // Where the dragged corner can really be: a sheet held at the spine cannot reach farther than
  // its width from the spine's bottom, nor farther than its diagonal from the spine's top.
  Vector2 ClampCorner(TurnDirection direction, Vector2 point) const;

  // The curl with the dragged corner (clamped) at point.
  CurlShape Build(TurnDirection direction, Vector2 point) const;

  // The spread uv of a book position.
  Vector2 SpreadUv(Vector2 position) const;

 private:
  CurlShape BuildForward(Vector2 point) const;

  float page_width_;
  float page_height_;
};

}  // namespace tidebook
