/*
 * Checks the geometry of a turning page as pure numbers, with nothing drawn. A dragged corner is
 * first clamped to where paper could reach, then the sheet is split along a fold into the part
 * still flat and the part turned over, with the page beneath revealed and shadows laid along the
 * fold. The tests hold this to properties of real paper, such as area, reflection and reach, over
 * a range of corners, and then look at the untouched, middle and finished positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PageCurlGeometry.h"

namespace tidebook {
namespace {

// The size of one page, not of the spread. The origin is the middle of the spine with y upwards,
// so the right page spans x from 0 to 500 and y from -300 to 300.
constexpr float kWidth = 500.0f;
constexpr float kHeight = 600.0f;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct CurlCase {
  TurnDirection direction;
  Vector2 corner;
};

// Corners along a turn in both directions, near the start, mid-turn, high up and near the end.
const CurlCase kCases[] = {
    {TurnDirection::Forward, {450.0f, -270.0f}},  {TurnDirection::Forward, {200.0f, -150.0f}},
    {TurnDirection::Forward, {0.0f, 0.0f}},       {TurnDirection::Forward, {-300.0f, 100.0f}},
    {TurnDirection::Forward, {-427.5f, -243.7f}}, {TurnDirection::Forward, {350.0f, 250.0f}},
    {TurnDirection::Backward, {-450.0f, -270.0f}}, {TurnDirection::Backward, {0.0f, 0.0f}},
    {TurnDirection::Backward, {427.5f, -243.7f}},
};

TEST(PageCurlGeometry, TheSheetKeepsItsAreaWhenFolded) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  for (const CurlCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.corner.x << "," << c.corner.y);
    const CurlShape shape = geometry.Build(c.direction, c.corner);
    ASSERT_TRUE(shape.folded);
    // A fold only reflects part of the sheet, so both parts must still add up to 500 x 600 =
    // 300000.
    EXPECT_NEAR(shape.flat.Area() + shape.back.Area(), kWidth * kHeight, 1.0f);
    // The lifted part uncovers exactly the area it used to lie on, whatever the angle of the fold.
    EXPECT_NEAR(shape.back.Area(), shape.revealed.Area(), 1.0f);
  }
}

TEST(PageCurlGeometry, TheFoldIsTheBisectorOfTheCornersStartAndPosition) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  for (const CurlCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.corner.x << "," << c.corner.y);
    const CurlShape shape = geometry.Build(c.direction, c.corner);
    const Vector2 start = geometry.StartCorner(c.direction);
    for (Vector2 end : {shape.fold_start, shape.fold_end}) {
      // Folding moves the corner by reflection, so each point of the fold is equally far from
      // where the corner began and where it is now. The shape's own corner is used because the
      // requested one may have been clamped. For a forward turn to {0, 0} the fold passes through
      // {250, -150}, half way from {500, -300}.
      EXPECT_NEAR(Distance(end, start), Distance(end, shape.corner), 0.05f);
    }
    // Two coinciding ends could pass the distance check without describing a line at all.
    EXPECT_GT(Distance(shape.fold_start, shape.fold_end), 1.0f);
    // The turned-over corner of the sheet lands exactly where the corner was dragged.
    bool corner_found = false;
    for (const CurlVertex& vertex : shape.back.vertices) {
      if (Distance(vertex.position, shape.corner) < 0.05f) corner_found = true;
    }
    EXPECT_TRUE(corner_found);
  }
}

TEST(PageCurlGeometry, TheCornerStaysWithinReachOfTheSpine) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  // Paper does not stretch, so the dragged corner keeps within its original distances from the two
  // ends of the spine: 500 from the bottom, and the page's diagonal, about 781, from the top. The
  // grid below goes far beyond the book to test both limits.
  const Vector2 spine_bottom{0.0f, -kHeight / 2};
  const Vector2 spine_top{0.0f, kHeight / 2};
  const float diagonal = std::hypot(kWidth, kHeight);
  for (float x = -1200.0f; x <= 1200.0f; x += 150.0f) {
    for (float y = -900.0f; y <= 900.0f; y += 150.0f) {
      for (TurnDirection direction : {TurnDirection::Forward, TurnDirection::Backward}) {
        const Vector2 clamped = geometry.ClampCorner(direction, {x, y});
        EXPECT_LE(Distance(clamped, spine_bottom), kWidth + 0.01f) << x << "," << y;
        EXPECT_LE(Distance(clamped, spine_top), diagonal + 0.5f) << x << "," << y;
      }
    }
  }
  // Within reach, a point is left alone; dragged far past the book it ends at the bottom edge.
  const Vector2 inside = geometry.ClampCorner(TurnDirection::Forward, {100.0f, -50.0f});
  EXPECT_FLOAT_EQ(inside.x, 100.0f);
  EXPECT_FLOAT_EQ(inside.y, -50.0f);
  // The point is level with the bottom of the spine, so pulling it back to 500 from there leads
  // straight along the edge to {-500, -300}.
  const Vector2 far_left = geometry.ClampCorner(TurnDirection::Forward, {-5000.0f, -300.0f});
  EXPECT_NEAR(far_left.x, geometry.BottomLeft().x, 0.01f);
  EXPECT_NEAR(far_left.y, geometry.BottomLeft().y, 0.01f);
  const Vector2 far_right = geometry.ClampCorner(TurnDirection::Backward, {5000.0f, -300.0f});
  EXPECT_NEAR(far_right.x, geometry.BottomRight().x, 0.01f);
}

TEST(PageCurlGeometry, AFinishedTurnLaysTheBackOnTheOtherPageReadingRight) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  // The bisector between the two bottom corners is the spine itself, so the whole sheet has turned
  // over and nothing is left flat.
  const CurlShape shape = geometry.Build(TurnDirection::Forward, geometry.BottomLeft());
  EXPECT_NEAR(shape.flat.Area(), 0.0f, 1.0f);
  EXPECT_NEAR(shape.back.Area(), kWidth * kHeight, 1.0f);
  EXPECT_NEAR(shape.progress, 1.0f, 1e-5f);
  for (const CurlVertex& vertex : shape.back.vertices) {
    EXPECT_LE(vertex.position.x, 0.01f);
    // Each corner of the back takes the texture coordinates that the spread has at that place, so
    // the print is not mirrored.
    const Vector2 expected = geometry.SpreadUv(vertex.position);
    EXPECT_NEAR(vertex.uv.x, expected.x, 1e-4f);
    EXPECT_NEAR(vertex.uv.y, expected.y, 1e-4f);
  }
  EXPECT_TRUE(shape.fold_shadow.Empty());  // nothing is lifted any more
}

TEST(PageCurlGeometry, AnUntouchedCornerLeavesTheSheetFlat) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  // A backward turn starts at the bottom left, so here the corner has not moved. Start and
  // position coincide and define no bisector, which is why the shape has to report that it is not
  // folded.
  const CurlShape shape = geometry.Build(TurnDirection::Backward, geometry.BottomLeft());
  EXPECT_FALSE(shape.folded);
  EXPECT_NEAR(shape.flat.Area(), kWidth * kHeight, 1.0f);
  EXPECT_TRUE(shape.back.Empty());
  // The backward sheet is the left page: u from 0 to one half.
  for (const CurlVertex& vertex : shape.flat.vertices) EXPECT_LE(vertex.uv.x, 0.5f + 1e-5f);
}

TEST(PageCurlGeometry, MidTurnShadowsLieAlongTheFoldOnTheirOwnSide) {
  const PageCurlGeometry geometry(kWidth, kHeight);
  const CurlShape shape = geometry.Build(TurnDirection::Forward, {0.0f, 0.0f});
  ASSERT_FALSE(shape.fold_shadow.Empty());
  ASSERT_FALSE(shape.back_shading.Empty());
  ASSERT_FALSE(shape.crease.Empty());
  // The shadow is a band beside the fold and must not darken the whole of the revealed page.
  EXPECT_LT(shape.fold_shadow.Area(), shape.revealed.Area());
  float darkest = 0.0f;
  for (const CurlVertex& vertex : shape.fold_shadow.vertices) {
    darkest = std::max(darkest, vertex.shade);
    EXPECT_GE(vertex.shade, 0.0f);
  }
  EXPECT_GT(darkest, 0.3f);
  for (const CurlVertex& vertex : shape.fold_shadow.vertices) {
    EXPECT_GE(vertex.position.x, -0.01f);  // the shadow falls on the right page, not past it
  }
}

TEST(CurlPolygon, FanCoversTheCorners) {
  CurlPolygon square;
  for (Vector2 p : {Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 2}, Vector2{0, 2}}) {
    square.vertices.push_back({p, {}, 0.0f});
  }
  EXPECT_FLOAT_EQ(square.Area(), 4.0f);
  // All triangles share the first vertex, so a polygon of n corners gives n - 2 of them: here 0,
  // 1, 2 and 0, 2, 3.
  EXPECT_EQ(square.FanIndices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

}  // namespace
}  // namespace tidebook
