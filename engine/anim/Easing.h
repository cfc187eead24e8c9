#pragma once

namespace tidebook {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InSine,
  OutSine,
  InOutSine,
};

// Easing curves over progress 0..1: every curve gives 0 at 0 and 1 at 1. The back curves
// overshoot in between, so callers must accept values a little outside 0..1.
class Easing {
 public:
  static float Apply(Ease ease, float t);
};

}  // namespace tidebook
