#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace tidebook {

class SoundClip;

// One effect voice: a clip, played once or looping, at this player's own volume. A player's
// volume is its own: changing it (or another player's) never touches a different sound, even
// when the mixer has handed a finished player's channel to someone else. Playing is counted
// on game time, so a one-shot is over once its clip's length has passed, device or not.
class SoundPlayer : public Component {
 public:
  void SetClip(const SoundClip* clip) { clip_ = clip; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0..1; a sounding player changes at once.
  void SetVolume(float volume);

  void Play();
  void Stop();
  bool IsPlaying() const;

  const SoundClip* clip() const { return clip_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  // The mixer channel this player sounds on, or -1 (silent, finished, or its channel reused).
  int Channel() const;

  void OnDestroy() override { Stop(); }
  // A sound holds its place while the game is in the background.
  void OnApplicationPause(bool paused) override;

 private:
  const SoundClip* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool playing_ = false;
  double started_at_ = 0.0;
  int channel_ = -1;
  std::uint64_t ticket_ = 0;
};

}  // namespace tidebook
