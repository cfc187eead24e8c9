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
                                            const std::vector<RectF>& sights) {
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
    for (const RectF& sight : sights) covered += Area(placed.Intersect(sight));
    // Staying inside the area comes first; then the least covered; the order breaks ties.
    if (outside < best_outside || (outside == best_outside && covered < best_covered)) {
      best = placement;
      best_outside = outside;
      best_covered = covered;
    }
  }
  return best;
}

RectF TutorialHand::Square(const Placement& placement, float hand_size) {
  // The outline of the picture's hand, from its wrist at the top left round to the fingertip,
  // in sizes of the picture from its centre: the hand turned covers their bounds.
  constexpr Vector2 kOutline[] = {{-0.46f, -0.46f}, {-0.46f, -0.08f}, {-0.17f, 0.35f}, {kTipX, kTipY},
                                  {0.36f, -0.27f},  {0.30f, -0.33f},  {-0.32f, -0.46f}};
  float left = std::numeric_limits<float>::max();
  float top = left;
  float right = std::numeric_limits<float>::lowest();
  float bottom = right;
  for (const Vector2& point : kOutline) {
    const Vector2 turned = Rotate({point.x * hand_size, point.y * hand_size}, placement.rotation_degrees);
    left = std::min(left, placement.centre.x + turned.x);
    right = std::max(right, placement.centre.x + turned.x);
    top = std::min(top, placement.centre.y + turned.y);
    bottom = std::max(bottom, placement.centre.y + turned.y);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace tidebook
