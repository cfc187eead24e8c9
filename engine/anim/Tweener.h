#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Interpolation.h"
#include "engine/core/Component.h"

namespace tidebook {

class GameObject;

// How one tween runs: its length in game seconds, its curve, an optional delay before it
// starts and what to do when it has reached its end value.
struct TweenOptions {
  double seconds = 0.25;
  Ease ease = Ease::Linear;
  double delay = 0.0;
  std::function<void()> on_complete;
};

// Runs the tweens of one object on game time. Tweens live on the object they animate, so
// they end with it: destroying the object cancels them and their completions never run.
class Tweener : public Component {
 public:
  using TweenId = std::uint64_t;

  // The object's tweener, added on first use.
  static Tweener& On(GameObject& object);

  // Starts a tween of any value Lerp blends. The start value is applied at once (unless the
  // tween is delayed); the end value is applied exactly in the frame the time runs out.
  template <typename T>
  TweenId Play(T from, T to, TweenOptions options, std::function<void(const T&)> apply) {
    return Start(std::move(options), [from, to, apply = std::move(apply)](float k) {
      apply(Lerp(from, to, k));
    });
  }

  // Stops a tween where it is; its completion does not run.
  void Cancel(TweenId id);
  void CancelAll();
  bool IsPlaying(TweenId id) const;
  std::size_t PlayingCount() const { return tweens_.size(); }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Running {
    TweenId id;
    TweenOptions options;
    std::function<void(float)> apply_eased;
    double elapsed = 0.0;
    std::uint64_t start_frame = 0;
  };

  TweenId Start(TweenOptions options, std::function<void(float)> apply_eased);
  static float EasedAt(const Running& tween);

  TweenId next_id_ = 1;
  std::vector<Running> tweens_;
};

}  // namespace tidebook
