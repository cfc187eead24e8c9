#pragma once

#include <functional>

#include "engine/anim/Tweener.h"
#include "engine/core/Transform.h"

namespace tidebook {

class GameObject;

// The stock movements of the interface, built on the object's Tweener.
class Motion {
 public:
  using TweenId = Tweener::TweenId;

  static TweenId MoveTo(GameObject& object, Vector2 to, TweenOptions options);
  static TweenId ScaleTo(GameObject& object, Vector2 to, TweenOptions options);
  static TweenId RotateTo(GameObject& object, float degrees, TweenOptions options);

  // Jitters the object around where it stands, dying away over the time, then puts it back
  // exactly where it was. A new shake of the same object replaces the running one.
  static TweenId Shake(GameObject& object, float amplitude, double seconds,
                       float frequency_hz = 24.0f);

  // Fades the object's whole subtree through its OpacityGroup (added if it has none).
  static TweenId FadeTo(GameObject& object, float alpha, TweenOptions options);

  // A popup's entrance: from a slightly smaller scale to full size while its subtree fades in.
  static TweenId PopIn(GameObject& object, std::function<void()> on_complete = {});
};

}  // namespace tidebook
