/*
 * Advances an object's tweens on game time and passes each eased value to its setter. Start
 * applies the first value and stores the tween; Update adds the frame's time, applies the new
 * value, and at the end removes the tween before running its completion. Setters and completions
 * may change the list, so Update looks each tween up again by id.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

Tweener& Tweener::On(GameObject& object) {
  if (Tweener* existing = object.GetComponent<Tweener>()) return *existing;
  return object.AddComponent<Tweener>();
}

Tweener::TweenId Tweener::Start(TweenOptions options, std::function<void(float)> apply_eased) {
  Running tween{next_id_++, std::move(options), std::move(apply_eased)};
  // Keeps Update from adding this frame's time to a tween that began during it.
  tween.start_frame = gameObject().world().clock().FrameCount();
  if (tween.options.delay <= 0.0) tween.apply_eased(EasedAt(tween));
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

float Tweener::EasedAt(const Running& tween) {
  const double active = tween.elapsed - tween.options.delay;
  // A tween without length is at its end at once, which also avoids dividing by zero.
  const double progress =
      tween.options.seconds <= 0.0 ? 1.0 : std::clamp(active / tween.options.seconds, 0.0, 1.0);
  return Easing::Apply(tween.options.ease, static_cast<float>(progress));
}

void Tweener::Cancel(TweenId id) {
  std::erase_if(tweens_, [id](const Running& tween) { return tween.id == id; });
}

void Tweener::CancelAll() { tweens_.clear(); }

bool Tweener::IsPlaying(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [id](const Running& tween) { return tween.id == id; });
}

void Tweener::Update() {
  const FrameClock& clock = gameObject().world().clock();
  // Applying a value or completing may start, cancel or destroy: walk a snapshot of ids.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (const Running& tween : tweens_) ids.push_back(tween.id);
  for (TweenId id : ids) {
    // A setter or completion run earlier in this loop may have disabled or destroyed the object.
    if (!IsActiveAndEnabled()) return;
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [id](const Running& tween) { return tween.id == id; });
    if (it == tweens_.end() || it->start_frame == clock.FrameCount()) continue;
    it->elapsed += clock.DeltaSeconds();
    if (it->elapsed < it->options.delay) continue;
    const bool finished = it->elapsed - it->options.delay >= it->options.seconds;
    // What the calls need is copied or moved out first: the erase below, or a setter that starts a
    // tween, can leave the iterator invalid.
    std::function<void(float)> apply = it->apply_eased;
    std::function<void()> on_complete;
    const float eased = EasedAt(*it);
    if (finished) {
      on_complete = std::move(it->options.on_complete);
      tweens_.erase(it);
    }
    apply(eased);
    // What a tween drives is shown: a colour, a corner, a number counting up.
    Invalidate();
    if (on_complete && !gameObject().IsDestroyed()) on_complete();
  }
  // Delayed tweens count too: frames must keep coming for their wait to run out.
  if (!tweens_.empty() && !gameObject().IsDestroyed()) gameObject().world().RequestFrame();
}

void Tweener::OnDestroy() { tweens_.clear(); }

}  // namespace tidebook
