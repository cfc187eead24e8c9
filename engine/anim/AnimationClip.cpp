/*
 * Stores keyframed tracks and samples them: AddTrack sorts the keys, which the binary search in
 * Sample relies on, and LocalTime folds a running time into the clip's length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Interpolation.h"

namespace tidebook {

float AnimationTrack::Sample(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns leave time strictly between the end keys, so next is neither begin nor end.
  // Keys at 1 and 3 with time 2 give progress 0.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& to = *next;
  const Keyframe& from = *(next - 1);
  const float span = to.time - from.time;
  const float progress = span <= 0.0f ? 1.0f : (time - from.time) / span;
  return Lerp(from.value, to.value, Easing::Apply(from.ease_to_next, progress));
}

AnimationClip::AnimationClip(std::string name, bool looping)
    : name_(std::move(name)), looping_(looping) {}

AnimationTrack& AnimationClip::AddTrack(std::string target_path, std::string property,
                                        std::vector<Keyframe> keys) {
  // Stable, so two keys at one time make a jump from the first given to the second.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!keys.empty()) length_ = std::max(length_, keys.back().time);
  tracks_.push_back({std::move(target_path), std::move(property), std::move(keys)});
  return tracks_.back();
}

float AnimationClip::LocalTime(float playing_time) const {
  if (length_ <= 0.0f) return 0.0f;
  if (!looping_) return std::clamp(playing_time, 0.0f, length_);
  // fmod keeps the sign: with length 2, 5 gives 1, while -0.5 stays -0.5 and is lifted to 1.5.
  const float wrapped = std::fmod(playing_time, length_);
  return wrapped < 0.0f ? wrapped + length_ : wrapped;
}

}  // namespace tidebook
