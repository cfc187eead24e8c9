/*
 * Computes the outlines of a turning page from the place its corner is dragged to. Build mirrors a
 * backward turn into a forward one, and BuildForward clamps the corner, finds the fold line and
 * cuts the sheet along it. The cut gives a flat part and a lifted part, and the lifted part
 * reflected across the fold gives the back. Shaded bands are then cut from these three by distance
 * from the fold. Nothing is kept between calls but the page's size.
 */
#include "engine/render/PageCurlGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tidebook {

namespace {

// Darkness of the shadows at their darkest, as alpha of ink.
constexpr float kFoldShadowDarkness = 0.45f;
constexpr float kBackShadingDarkness = 0.30f;
constexpr float kCreaseDarkness = 0.22f;
// Clamping against two circles at once: alternating a few times settles it.
constexpr int kClampRounds = 4;

Vector2 Minus(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 Plus(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Times(Vector2 v, float k) { return {v.x * k, v.y * k}; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::hypot(v.x, v.y); }

// Uv and shade move by the same fraction as the position, so a cut does not shift the texture.
CurlVertex Between(const CurlVertex& a, const CurlVertex& b, float t) {
  return {Plus(a.position, Times(Minus(b.position, a.position), t)),
          Plus(a.uv, Times(Minus(b.uv, a.uv), t)), a.shade + (b.shade - a.shade) * t};
}

// The part of a convex polygon where measure(position) <= limit.
CurlPolygon KeepAtMost(const CurlPolygon& polygon, const std::function<float(Vector2)>& measure,
                       float limit) {
  CurlPolygon kept;
  const std::size_t count = polygon.vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const CurlVertex& here = polygon.vertices[i];
    const CurlVertex& next = polygon.vertices[(i + 1) % count];
    const float d_here = measure(here.position) - limit;
    const float d_next = measure(next.position) - limit;
    if (d_here <= 0.0f) kept.vertices.push_back(here);
    // The signs are compared strictly because a corner lying exactly on the limit is kept as it is
    // and must not be added again as a crossing. With distances of -2 and 3 the crossing lies at
    // 0.4 of the edge, which is exact as long as measure is linear.
    if ((d_here < 0.0f && d_next > 0.0f) || (d_here > 0.0f && d_next < 0.0f)) {
      kept.vertices.push_back(Between(here, next, d_here / (d_here - d_next)));
    }
  }
  // A polygon that only touches the limit along an edge would leave two corners; they are dropped
  // so that callers get no sliver.
  if (kept.Empty()) kept.vertices.clear();
  return kept;
}

Vector2 WithinCircle(Vector2 point, Vector2 centre, float radius) {
  const Vector2 offset = Minus(point, centre);
  const float distance = Length(offset);
  // Past this test the distance exceeds the radius, so the division below is not by zero.
  if (distance <= radius) return point;
  return Plus(centre, Times(offset, radius / distance));
}

Vector2 MirrorX(Vector2 v) { return {-v.x, v.y}; }

// The corners keep their sequence, so their winding turns round. The uv flips about the spread's
// middle: u 0.75 on the right page becomes 0.25 on the left.
void MirrorPolygon(CurlPolygon& polygon) {
  for (CurlVertex& vertex : polygon.vertices) {
    vertex.position = MirrorX(vertex.position);
    vertex.uv.x = 1.0f - vertex.uv.x;
  }
}

// A band along the fold, `width` deep, shaded from `darkness` at the fold to none.
CurlPolygon Band(const CurlPolygon& polygon, const std::function<float(Vector2)>& depth,
                 float width, float darkness) {
  // Also keeps the division by width below from meeting zero, as when the corner has landed.
  if (width <= 0.0f || darkness <= 0.0f) return {};
  CurlPolygon band = KeepAtMost(polygon, depth, width);
  for (CurlVertex& vertex : band.vertices) {
    // Falls off linearly: a quarter of the width away from the fold, a darkness of 0.4 has become
    // 0.3.
    vertex.shade = darkness * std::clamp(1.0f - depth(vertex.position) / width, 0.0f, 1.0f);
  }
  return band;
}

}  // namespace

// The shoelace sum is signed by winding; the absolute value makes mirrored polygons measure the
// same.
float CurlPolygon::Area() const {
  float twice = 0.0f;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector2 a = vertices[i].position;
    const Vector2 b = vertices[(i + 1) % vertices.size()].position;
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

// Four corners give 0, 1, 2 and 0, 2, 3; fewer than three give none. The fan covers the polygon
// properly only because it is convex.
std::vector<int> CurlPolygon::FanIndices() const {
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  return indices;
}

PageCurlGeometry::PageCurlGeometry(float page_width, float page_height)
    : page_width_(page_width), page_height_(page_height) {}

Vector2 PageCurlGeometry::StartCorner(TurnDirection direction) const {
  return direction == TurnDirection::Forward ? BottomRight() : BottomLeft();
}

Vector2 PageCurlGeometry::EndCorner(TurnDirection direction) const {
  return direction == TurnDirection::Forward ? BottomLeft() : BottomRight();
}

// Flips y, as v runs downwards: the spine's top maps to (0.5, 0) and the bottom right corner to
// (1, 1).
Vector2 PageCurlGeometry::SpreadUv(Vector2 position) const {
  return {(position.x + page_width_) / (2.0f * page_width_),
          (page_height_ * 0.5f - position.y) / page_height_};
}

Vector2 PageCurlGeometry::ClampCorner(TurnDirection direction, Vector2 point) const {
  const bool backward = direction == TurnDirection::Backward;
  Vector2 corner = backward ? MirrorX(point) : point;
  const Vector2 spine_bottom{0.0f, -page_height_ * 0.5f};
  const Vector2 spine_top{0.0f, page_height_ * 0.5f};
  // With a page 3 wide and 4 high the diagonal is 5. A point dragged to (6, -2) is pulled to (3,
  // -2), which is exactly 5 from the spine's top and so stays there.
  const float diagonal = std::hypot(page_width_, page_height_);
  for (int round = 0; round < kClampRounds; ++round) {
    corner = WithinCircle(corner, spine_bottom, page_width_);
    corner = WithinCircle(corner, spine_top, diagonal);
  }
  // The last round's diagonal pull is tiny; the width limit is the one that must hold exactly.
  corner = WithinCircle(corner, spine_bottom, page_width_);
  return backward ? MirrorX(corner) : corner;
}

CurlShape PageCurlGeometry::Build(TurnDirection direction, Vector2 point) const {
  if (direction == TurnDirection::Forward) return BuildForward(point);
  // A backward turn is the forward one seen in a mirror.
  CurlShape shape = BuildForward(MirrorX(point));
  shape.corner = MirrorX(shape.corner);
  shape.fold_start = MirrorX(shape.fold_start);
  shape.fold_end = MirrorX(shape.fold_end);
  // A polygon added to CurlShape must be listed here too, or backward turns would show it on the
  // wrong side. The progress is a ratio of lengths and needs no mirroring.
  for (CurlPolygon* polygon : {&shape.flat, &shape.back, &shape.revealed, &shape.fold_shadow,
                               &shape.back_shading, &shape.crease}) {
    MirrorPolygon(*polygon);
  }
  return shape;
}

CurlShape PageCurlGeometry::BuildForward(Vector2 point) const {
  const float half_height = page_height_ * 0.5f;
  CurlPolygon sheet;
  for (Vector2 corner : {Vector2{0.0f, half_height}, Vector2{page_width_, half_height},
                         Vector2{page_width_, -half_height}, Vector2{0.0f, -half_height}}) {
    sheet.vertices.push_back({corner, SpreadUv(corner), 0.0f});
  }

  CurlShape shape;
  const Vector2 start = BottomRight();
  const Vector2 end = BottomLeft();
  shape.corner = ClampCorner(TurnDirection::Forward, point);
  const Vector2 lift = Minus(start, shape.corner);
  const float lift_length = Length(lift);
  // The whole way from one bottom corner to the other is two page widths, so a corner at the
  // spine's bottom stands at 0.5.
  shape.progress = std::clamp(lift_length / (2.0f * page_width_), 0.0f, 1.0f);
  // Without a lift there is no direction for the fold, and normalising it would divide by nearly
  // nothing.
  if (lift_length < page_width_ * 1e-4f) {
    shape.flat = sheet;
    return shape;
  }
  shape.folded = true;

  // The fold is the perpendicular bisector of the corner's start and where it is now; depth
  // measures from it towards the starting corner.
  const Vector2 normal = Times(lift, 1.0f / lift_length);
  const Vector2 middle = Times(Plus(start, shape.corner), 0.5f);
  auto depth = [normal, middle](Vector2 p) { return Dot(Minus(p, middle), normal); };
  auto height = [&depth](Vector2 p) { return -depth(p); };

  // With a page 3 wide and the corner brought level from x 3 to -1, the fold stands at x 1: 0 to 1
  // stays flat and 1 to 3 is revealed.
  shape.flat = KeepAtMost(sheet, depth, 0.0f);
  shape.revealed = KeepAtMost(sheet, height, 0.0f);
  shape.back = shape.revealed;
  for (CurlVertex& vertex : shape.back.vertices) {
    const Vector2 sheet_point = vertex.position;
    // Reflects the point across the fold: in that example x 3 goes to -1, while points on the fold
    // stay put. The uv comes from the place on the sheet before folding, so the picture travels
    // with the paper.
    vertex.position = Minus(sheet_point, Times(normal, 2.0f * depth(sheet_point)));
    vertex.uv = SpreadUv(MirrorX(sheet_point));
  }

  // The fold's ends are the revealed part's corners lying on the fold line.
  std::vector<Vector2> on_fold;
  for (const CurlVertex& vertex : shape.revealed.vertices) {
    // Cut points carry rounding errors, so an exact zero would miss some; the tolerance scales
    // with the page.
    if (std::fabs(depth(vertex.position)) <= page_width_ * 1e-4f) on_fold.push_back(vertex.position);
  }
  if (on_fold.size() >= 2) {
    shape.fold_start = on_fold.front();
    shape.fold_end = on_fold.back();
  }

  // Shadows are widest mid-turn and vanish as the sheet leaves or lands, so nothing pops.
  const float span = std::min(lift_length, Length(Minus(shape.corner, end)));
  // Full strength is reached at 0.15 of the page width. On a page 100 wide, a span of 6 gives a
  // strength of 0.4 and a fold shadow 3 wide with a darkness of 0.18.
  const float strength = std::clamp(span / (0.15f * page_width_), 0.0f, 1.0f);
  shape.fold_shadow = Band(shape.revealed, depth, std::min(0.5f * span, 0.15f * page_width_),
                           kFoldShadowDarkness * strength);
  // The back and the flat part lie on the other side of the fold from the revealed part, so their
  // distance is measured by height; by depth it would be negative and shade them throughout.
  shape.back_shading = Band(shape.back, height, std::min(0.6f * span, 0.25f * page_width_),
                            kBackShadingDarkness * strength);
  shape.crease = Band(shape.flat, height, std::min(0.15f * span, 0.04f * page_width_),
                      kCreaseDarkness * strength);
  return shape;
}

}  // namespace tidebook
