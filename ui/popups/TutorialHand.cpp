#include "ui/popups/TutorialHand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tidebook {

namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

Vector2 Rotate(Vector2 v, float degrees) {
  const float c = std::cos(Radians(degrees));
  const float s = std::sin(Radians(degrees));
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Area(const RectF& rect) { return rect.w * rect.h; }

// How much of the square lies outside the area.
float Outside(const RectF& square, const RectF& area) { return Area(square) - Area(square.Intersect(area)); }

}  // namespace

TutorialHand::Placement TutorialHand::Aim(Side side, Vector2 tip, Vector2 centre, float hand_size) {
  Placement placement;
  placement.side = side;
  placement.tip = tip;
  placement.rotation_degrees =
      std::atan2(centre.y - tip.y, centre.x - tip.x) * 180.0f / std::numbers::pi_v<float> - kFingerDegrees;
  const Vector2 offset = Rotate({kTipX * hand_size, kTipY * hand_size}, placement.rotation_degrees);
  placement.centre = {tip.x - offset.x, tip.y - offset.y};
  return placement;
}

TutorialHand::Placement TutorialHand::Place(const RectF& target, float hand_size, const RectF& area,
                                            const std::vector<RectF>& texts) {
  const Vector2 centre = target.Center();
  struct Candidate {
    Side side;
    Vector2 tip;
    Vector2 toward;  // from the tip into the target
  };
  const Candidate candidates[] = {
      {Side::Below, {centre.x, target.Bottom() + kGap}, {0, -1}},
      {Side::Right, {target.Right() + kGap, centre.y}, {-1, 0}},
      {Side::Left, {target.x - kGap, centre.y}, {1, 0}},
      {Side::Above, {centre.x, target.y - kGap}, {0, 1}},
  };
  Placement best;
  float best_outside = std::numeric_limits<float>::max();
  float best_covered = std::numeric_limits<float>::max();
  for (const Candidate& candidate : candidates) {
    Placement placement = Aim(candidate.side, candidate.tip, centre, hand_size);
    // A hand that would stick out of the area slides along its side of the target, as far as
    // the target reaches, still aimed at the centre.
    const RectF square = Square(placement, hand_size);
    const bool along_x = candidate.toward.x == 0;
    const float overflow = along_x ? std::min(0.0f, area.Right() - square.Right()) + std::max(0.0f, area.x - square.x)
                                   : std::min(0.0f, area.Bottom() - square.Bottom()) + std::max(0.0f, area.y - square.y);
    if (overflow != 0.0f) {
      Vector2 tip = candidate.tip;
      if (along_x) tip.x = std::clamp(tip.x + overflow, target.x, target.Right());
      else tip.y = std::clamp(tip.y + overflow, target.y, target.Bottom());
      placement = Aim(candidate.side, tip, centre, hand_size);
    }
    const RectF placed = Square(placement, hand_size);
    const float outside = Outside(placed, area);
    float covered = 0.0f;
    for (const RectF& text : texts) covered += Area(placed.Intersect(text));
    // Staying inside the area comes first; then the least text covered; the order breaks ties.
    if (outside < best_outside || (outside == best_outside && covered < best_covered)) {
      best = placement;
      best_outside = outside;
      best_covered = covered;
    }
  }
  return best;
}

RectF TutorialHand::Square(const Placement& placement, float hand_size) {
  // The finger fills the square's diagonal, so the turned picture keeps within about its size.
  return {placement.centre.x - hand_size / 2, placement.centre.y - hand_size / 2, hand_size, hand_size};
}

}  // namespace tidebook
