#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace tidebook {

// A state machine of clips. States are named; triggers (names hashed by NameHash) move the
// machine along its transitions. A fired trigger stays set until a transition uses it or it
// is reset. The first state added is the one the animator starts in.
class Animator : public Component {
 public:
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // Transitions are tried in the order they were added; naming an unknown state throws.
  void AddTransition(std::string_view from, std::string_view to, std::string_view trigger);
  void AddTransitionFromAny(std::string_view to, std::string_view trigger);
  // Taken when the state's (not looping) clip has played to its end.
  void AddTransitionOnEnd(std::string_view from, std::string_view to);

  // Drives a property that is not part of the transform, e.g. a picture's alpha.
  void BindProperty(const std::string& target_path, const std::string& property,
                    std::function<void(float)> setter);

  void SetTrigger(std::int32_t trigger_id);
  void SetTrigger(std::string_view trigger_name);
  void ResetTrigger(std::int32_t trigger_id);
  bool IsTriggerSet(std::int32_t trigger_id) const;

  // Jumps to a state at its start, whatever the transitions say.
  void Play(std::string_view state);
  // Jumps to a state at a point of its clip (0 its start, 1 its end).
  void Play(std::string_view state, float normalized_time);

  bool HasState(std::string_view state) const;
  // Empty while the animator has no states.
  const std::string& CurrentState() const;
  // The current state's clip (its length times a sequence), or none while there are no states.
  const AnimationClip* CurrentClip() const { return current_ ? states_[*current_].clip.get() : nullptr; }
  float StateTime() const { return state_time_; }
  // How far the current clip is through its length (may pass 1 for a held clip's end).
  float NormalizedTime() const;

  void Start() override;
  void Update() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed;
  };
  struct Transition {
    std::optional<std::size_t> from;  // none: from any state
    std::size_t to;
    std::optional<std::int32_t> trigger;  // none: at the end of the clip
  };

  std::size_t StateIndex(std::string_view name) const;
  void Enter(std::size_t state);
  void ApplyPose();
  bool TakeTriggeredTransition();
  bool TakeEndTransition();
  void ApplyTrack(const AnimationTrack& track, float value);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::set<std::int32_t> triggers_;
  std::map<std::string, std::function<void(float)>, std::less<>> bound_;
  std::set<std::string> warned_;
  std::optional<std::size_t> current_;
  float state_time_ = 0.0f;
};

}  // namespace tidebook
