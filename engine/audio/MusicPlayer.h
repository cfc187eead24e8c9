#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class SoundClip;

// The one music player: loops its clip, crossfades to a new one and fades out on game time.
// It keeps its state without a device, so the game behaves the same when silent.
class MusicPlayer : public Component {
 public:
  static constexpr double kDefaultFadeSeconds = 0.8;

  // Loops clip at volume (0..1), crossfading from what played before. The clip already
  // playing is kept as it is (only its volume follows); none stops the music.
  void Play(const SoundClip* clip, float volume, double fade_seconds = kDefaultFadeSeconds);
  // Changes the running music's volume at once.
  void SetVolume(float volume);
  // Fades the music out; it counts as playing until it has faded.
  void Stop(double fade_seconds = kDefaultFadeSeconds);

  const SoundClip* clip() const { return decks_[active_].clip; }
  bool IsPlaying() const { return clip() != nullptr; }
  float volume() const { return volume_; }
  // The mixer volume (0..128) a deck's channel is at, for the tests and the mixer view.
  int ChannelVolume(int deck) const;

  void Update() override;
  void OnDestroy() override;
  // In the background the music holds its place and goes on when the game comes back.
  void OnApplicationPause(bool paused) override;

 private:
  struct Deck {
    const SoundClip* clip = nullptr;
    float gain = 0.0f;          // the fade's position, 0..1
    float target = 0.0f;
    float per_second = 0.0f;    // how fast gain moves to target
  };

  void Start(Deck& deck, int channel);
  void Apply(const Deck& deck, int channel) const;

  Deck decks_[2];
  int active_ = 0;
  float volume_ = 1.0f;
};

}  // namespace tidebook
