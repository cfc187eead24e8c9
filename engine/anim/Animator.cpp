/*
 * Plays clips as a state machine and writes their sampled values into objects. Update advances the
 * current state's time, lets a trigger or, failing that, the clip's end pick a new state, then
 * poses the tracks at the resulting time. Each value goes to a bound setter if there is one,
 * otherwise to a transform field of the object its path names. States must be added before the
 * transitions that name them, because names are resolved to indices at once.
 */
#include "engine/anim/Animator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/NameHash.h"
#include "engine/core/World.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

float* TransformField(Transform& transform, std::string_view property) {
  if (property == "position.x") return &transform.position.x;
  if (property == "position.y") return &transform.position.y;
  if (property == "scale.x") return &transform.scale.x;
  if (property == "scale.y") return &transform.scale.y;
  if (property == "rotation") return &transform.rotation_degrees;
  return nullptr;
}

// "arm" and "rotation" give "arm:rotation"; an empty path gives ":rotation". The same key finds
// bound setters and remembers which tracks were warned about.
std::string BindingKey(std::string_view target_path, std::string_view property) {
  std::string key(target_path);
  key += ':';
  key += property;
  return key;
}

}  // namespace

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                        float speed) {
  if (HasState(name)) throw std::invalid_argument("animator state added twice: " + name);
  if (!clip) throw std::invalid_argument("animator state without a clip: " + name);
  states_.push_back({std::move(name), std::move(clip), speed});
  // The first state added becomes current, so Start has a pose to apply even without a Play.
  if (!current_) current_ = 0;
}

std::size_t Animator::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return i;
  }
  throw std::invalid_argument("animator has no state named " + std::string(name));
}

bool Animator::HasState(std::string_view state) const {
  for (const State& known : states_) {
    if (known.name == state) return true;
  }
  return false;
}

void Animator::AddTransition(std::string_view from, std::string_view to,
                             std::string_view trigger) {
  // Indices stay valid because AddState only appends; an unknown name throws from StateIndex.
  transitions_.push_back({StateIndex(from), StateIndex(to), NameHash::Of(trigger)});
}

void Animator::AddTransitionFromAny(std::string_view to, std::string_view trigger) {
  transitions_.push_back({std::nullopt, StateIndex(to), NameHash::Of(trigger)});
}

void Animator::AddTransitionOnEnd(std::string_view from, std::string_view to) {
  // The missing trigger is what marks an end transition: TakeTriggeredTransition skips it, and
  // TakeEndTransition skips those that have one.
  transitions_.push_back({StateIndex(from), StateIndex(to), std::nullopt});
}

void Animator::BindProperty(const std::string& target_path, const std::string& property,
                            std::function<void(float)> setter) {
  bound_[BindingKey(target_path, property)] = std::move(setter);
}

// A trigger stays set until a transition uses it or ResetTrigger clears it, so one set too early
// still fires once a matching state is current.
void Animator::SetTrigger(std::int32_t trigger_id) { triggers_.insert(trigger_id); }

void Animator::SetTrigger(std::string_view trigger_name) {
  SetTrigger(NameHash::Of(trigger_name));
}

void Animator::ResetTrigger(std::int32_t trigger_id) { triggers_.erase(trigger_id); }

bool Animator::IsTriggerSet(std::int32_t trigger_id) const {
  return triggers_.contains(trigger_id);
}

void Animator::Play(std::string_view state) {
  Enter(StateIndex(state));
  ApplyPose();
}

void Animator::Play(std::string_view state, float normalized_time) {
  Enter(StateIndex(state));
  // 0.5 of a 4 second clip starts at 2 seconds.
  state_time_ = normalized_time * states_[*current_].clip->Length();
  ApplyPose();
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ ? states_[*current_].name : none;
}

float Animator::NormalizedTime() const {
  if (!current_) return 0.0f;
  const float length = states_[*current_].clip->Length();
  // Looping time is not wrapped here, so 3 seconds into a 2 second loop gives 1.5. A clip without
  // length reports 1, as if finished.
  return length <= 0.0f ? 1.0f : state_time_ / length;
}

void Animator::Enter(std::size_t state) {
  current_ = state;
  state_time_ = 0.0f;
}

void Animator::Start() {
  if (current_) ApplyPose();
}

void Animator::Update() {
  if (!current_) return;
  const State& state = states_[*current_];
  state_time_ += static_cast<float>(gameObject().world().clock().DeltaSeconds()) * state.speed;
  // At most one transition is taken per update, and a trigger beats the clip's end. Enter restarts
  // time at 0, so any overshoot is dropped.
  if (!TakeTriggeredTransition()) TakeEndTransition();
  ApplyPose();
  // A pose held at the end of a clip needs no frames; a clip still playing does.
  if (current_) {
    const AnimationClip& clip = *states_[*current_].clip;
    if (clip.looping() || state_time_ < clip.Length()) gameObject().world().RequestFrame();
  }
}

bool Animator::TakeTriggeredTransition() {
  // The first match in the order of adding wins, and only its trigger is used up. A transition
  // from any state also matches its own target, which then restarts.
  for (const Transition& transition : transitions_) {
    if (!transition.trigger || !triggers_.contains(*transition.trigger)) continue;
    if (transition.from && transition.from != current_) continue;
    triggers_.erase(*transition.trigger);
    Enter(transition.to);
    return true;
  }
  return false;
}

bool Animator::TakeEndTransition() {
  const AnimationClip& clip = *states_[*current_].clip;
  if (clip.looping() || state_time_ < clip.Length()) return false;
  for (const Transition& transition : transitions_) {
    if (transition.trigger || transition.from != current_) continue;
    Enter(transition.to);
    return true;
  }
  return false;
}

// Needs a current state: Start and Update check for one, and Play enters one first.
void Animator::ApplyPose() {
  const AnimationClip& clip = *states_[*current_].clip;
  const float local_time = clip.LocalTime(state_time_);
  for (const AnimationTrack& track : clip.tracks()) ApplyTrack(track, track.Sample(local_time));
}

void Animator::ApplyTrack(const AnimationTrack& track, float value) {
  const std::string key = BindingKey(track.target_path, track.property);
  // A setter takes precedence, so binding "position.x" keeps the track away from the transform.
  if (auto bound = bound_.find(key); bound != bound_.end()) {
    bound->second(value);
    return;
  }
  GameObject* target =
      track.target_path.empty() ? &gameObject() : gameObject().FindChild(track.target_path);
  float* field = target ? TransformField(target->transform(), track.property) : nullptr;
  if (field) {
    *field = value;
    return;
  }
  // Art may lag behind code: a track with nothing to drive is reported once, then skipped.
  if (warned_.insert(key).second) {
    PlatformLog::Warning("animator on " + gameObject().name() + ": nothing to animate for " +
                         key);
  }
}

}  // namespace tidebook
