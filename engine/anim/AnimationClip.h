#pragma once

#include <string>
#include <vector>

#include "engine/anim/Easing.h"

namespace tidebook {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // The curve from this key to the next one.
  Ease ease_to_next = Ease::Linear;
};

// One animated number: a property of the object the track names by child path ("" is the
// animated object itself). Transform properties are "position.x", "position.y", "scale.x",
// "scale.y" and "rotation"; any other property needs a setter bound on the animator.
struct AnimationTrack {
  std::string target_path;
  std::string property;
  std::vector<Keyframe> keys;  // in time order

  float Sample(float time) const;
};

// Keyframed tracks with a length. Looping clips wrap their time; the others hold the last
// value once the length has passed.
class AnimationClip {
 public:
  AnimationClip(std::string name, bool looping);

  // Adds a track; keys are sorted by time. The clip's length grows to the last key unless it
  // was set longer.
  AnimationTrack& AddTrack(std::string target_path, std::string property,
                           std::vector<Keyframe> keys);
  void SetLength(float seconds) { length_ = seconds; }

  const std::string& name() const { return name_; }
  bool looping() const { return looping_; }
  float Length() const { return length_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

  // The clip time that a playing time corresponds to (wrapped or held).
  float LocalTime(float playing_time) const;

 private:
  std::string name_;
  bool looping_;
  float length_ = 0.0f;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace tidebook
