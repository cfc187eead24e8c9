#pragma once

#include <vector>

#include "engine/core/RectF.h"

namespace tidebook {

// Where the tutorial's hand rests: beside its target, never on it, with the finger aimed at the
// target's centre. It stays inside its area and, of the sides with room, takes the one that
// covers the least of what the player reads or touches (sights: texts, other buttons); below
// the target is preferred, then right, left and above.
class TutorialHand {
 public:
  enum class Side { Below, Right, Left, Above };

  struct Placement {
    Side side = Side::Below;
    Vector2 centre;            // of the hand's square, on the canvas
    float rotation_degrees = 0.0f;
    Vector2 tip;               // where the finger ends, on the canvas
  };

  // The picture's finger points down and to the right; these say where its tip lies from the
  // picture's centre, in sizes of the picture, and the finger's angle (y grows downwards).
  static constexpr float kTipX = 0.44f;
  static constexpr float kTipY = 0.27f;
  static constexpr float kFingerDegrees = 45.0f;
  // Room left between the fingertip and the target's frame.
  static constexpr float kGap = 6.0f;

  static Placement Place(const RectF& target, float hand_size, const RectF& area, const std::vector<RectF>& sights);
  // The hand with its fingertip at tip, aimed at centre.
  static Placement Aim(Side side, Vector2 tip, Vector2 centre, float hand_size);
  // What the hand covers once placed (the bounds of its turned outline).
  static RectF Square(const Placement& placement, float hand_size);
};

}  // namespace tidebook
