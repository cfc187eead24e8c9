/*
 * Checks where the tutorial's pointing hand is placed beside a target rectangle. Each case passes
 * a target, the area to stay in and the texts to keep clear to TutorialHand::Place, then tests the
 * chosen side, the square the hand covers and the direction of its finger.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/popups/TutorialHand.h"

namespace tidebook::testing {
namespace {

constexpr float kHand = 110.0f;
const RectF kBook{44, 28, 1832, 1024};

// Touching edges count as inside, so a hand may lie flush with the book's border.
bool Inside(const RectF& inner, const RectF& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

// Rectangles that merely share an edge have an intersection of no width or height and do not
// overlap.
bool Overlaps(const RectF& a, const RectF& b) {
  const RectF both = a.Intersect(b);
  return both.w > 0 && both.h > 0;
}

// The finger, turned with the hand, runs from the hand's centre side towards the target's centre.
void ExpectAimsAtCentre(const TutorialHand::Placement& place, const RectF& target) {
  const float radians = (place.rotation_degrees + TutorialHand::kFingerDegrees) * 3.14159265f / 180.0f;
  const Vector2 finger{std::cos(radians), std::sin(radians)};
  const Vector2 to_centre{target.Center().x - place.tip.x, target.Center().y - place.tip.y};
  const float length = std::hypot(to_centre.x, to_centre.y);
  // The dot product of two unit vectors is the cosine of the angle between them, so 1 within 0.001
  // lets the finger miss the centre by about 2.5 degrees.
  EXPECT_NEAR(finger.x * to_centre.x / length + finger.y * to_centre.y / length, 1.0f, 1e-3f);
  // The tip rests just outside the target, never on it.
  EXPECT_FALSE(target.Contains(place.tip));
}

TEST(TutorialHand, RestsBesideItsTargetInsideTheBookAimedAtTheCentre) {
  struct Case {
    const char* what;
    RectF target;
    std::vector<RectF> texts;
    TutorialHand::Side side;
  };
  // The book ends at x 1876 and y 1052. The target at the foot ends at y 1020, leaving 32 below
  // for a hand of 110, so the hand goes to the right. The wide card leaves 16 on either side and
  // 12 below, so only above is left.
  const std::vector<Case> cases = {
      {"room below", {400, 300, 300, 100}, {}, TutorialHand::Side::Below},
      {"at the foot of the page", {400, 900, 300, 120}, {}, TutorialHand::Side::Right},
      {"a text below, none to the right", {400, 300, 300, 100}, {{380, 400, 360, 120}}, TutorialHand::Side::Right},
      {"at the book's right edge with text below", {1600, 300, 270, 100}, {{1580, 430, 300, 120}},
       TutorialHand::Side::Left},
      {"a wide card over the page's foot", {60, 500, 1800, 540}, {}, TutorialHand::Side::Above},
  };
  // A hand that would cross the area's edge below its target slides back along the target.
  {
    // This page ends at x 960 and its target at 950, just 10 short of it.
    const RectF page{44, 28, 916, 1024};
    const RectF target{840, 300, 110, 100};
    const TutorialHand::Placement place = TutorialHand::Place(target, kHand, page, {});
    EXPECT_EQ(place.side, TutorialHand::Side::Below);
    EXPECT_TRUE(Inside(TutorialHand::Square(place, kHand), page));
    ExpectAimsAtCentre(place, target);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TutorialHand::Placement place = TutorialHand::Place(c.target, kHand, kBook, c.texts);
    EXPECT_EQ(place.side, c.side);
    const RectF square = TutorialHand::Square(place, kHand);
    EXPECT_TRUE(Inside(square, kBook));
    EXPECT_FALSE(Overlaps(square, c.target));
    for (const RectF& text : c.texts) EXPECT_FALSE(Overlaps(square, text));
    ExpectAimsAtCentre(place, c.target);
  }
}

}  // namespace
}  // namespace tidebook::testing
