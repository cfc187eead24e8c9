/*
 * Plays looping clips on two decks, each tied to the mixer channel of the same index. Play sends
 * the active deck towards silence and raises the other; Update then moves both gains by game time,
 * and Apply hands the result to the mixer. Gains and targets move without an audio device too,
 * because only the mixer calls are skipped.
 */
#include "engine/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

namespace {

float FadeRate(double seconds) { return seconds <= 0.0 ? 0.0f : static_cast<float>(1.0 / seconds); }

}  // namespace

void MusicPlayer::Play(const SoundClip* clip, float volume, double fade_seconds) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Deck& current = decks_[active_];
  // A clip still fading out on the active deck turns round here and rises from its present gain,
  // without starting again.
  if (clip && clip == current.clip) {
    current.target = 1.0f;
    current.per_second = FadeRate(fade_seconds);
    Apply(current, active_);
    return;
  }
  current.target = 0.0f;
  current.per_second = FadeRate(fade_seconds);
  if (fade_seconds <= 0.0) {
    current.gain = 0.0f;
    Apply(current, active_);
    current.clip = nullptr;
  }
  if (!clip) return;
  active_ = 1 - active_;
  Deck& next = decks_[active_];
  next.clip = clip;
  next.gain = fade_seconds <= 0.0 ? 1.0f : 0.0f;
  next.target = 1.0f;
  next.per_second = FadeRate(fade_seconds);
  Start(next, active_);
}

void MusicPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int deck = 0; deck < 2; ++deck) Apply(decks_[deck], deck);
}

void MusicPlayer::Stop(double fade_seconds) { Play(nullptr, volume_, fade_seconds); }

void MusicPlayer::Start(Deck& deck, int channel) {
  if (!AudioDevice::Available()) return;
  Mix_HaltChannel(channel);
  if (Mix_Chunk* chunk = deck.clip->Chunk()) {
    // Silent until Apply sets the real volume, so a fade-in does not begin with a loud moment.
    Mix_Volume(channel, 0);
    Mix_PlayChannel(channel, chunk, -1);
  }
  Apply(deck, channel);
}

void MusicPlayer::Apply(const Deck& deck, int channel) const {
  if (!AudioDevice::Available()) return;
  // Gain 0 with target 1 is a fade-in about to begin, so that channel must keep running.
  if (!deck.clip || (deck.gain <= 0.0f && deck.target <= 0.0f)) {
    Mix_HaltChannel(channel);
    return;
  }
  Mix_Volume(channel, ChannelVolume(channel));
}

int MusicPlayer::ChannelVolume(int deck) const {
  const Deck& which = decks_[deck];
  if (!which.clip) return 0;
  // Half volume at half gain gives 128 * 0.5 * 0.5 = 32.
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * volume_ * which.gain));
}

void MusicPlayer::Update() {
  const float delta = static_cast<float>(gameObject().world().clock().DeltaSeconds());
  for (int index = 0; index < 2; ++index) {
    Deck& deck = decks_[index];
    if (!deck.clip || deck.gain == deck.target) continue;
    // A 0.8 s fade has rate 1.25, so a 0.02 s frame moves the gain by 0.025. Rate 0 means no fade:
    // a step of 1 covers the whole range at once.
    const float step = deck.per_second <= 0.0f ? 1.0f : deck.per_second * delta;
    deck.gain = deck.gain < deck.target ? std::min(deck.target, deck.gain + step)
                                        : std::max(deck.target, deck.gain - step);
    if (deck.gain <= 0.0f && deck.target <= 0.0f) {
      Apply(deck, index);  // faded out: the channel stops
      deck.clip = nullptr;
      continue;
    }
    Apply(deck, index);
  }
}

void MusicPlayer::OnApplicationPause(bool paused) {
  if (!AudioDevice::Available()) return;
  for (int index = 0; index < 2; ++index) {
    if (paused) {
      Mix_Pause(index);
    } else {
      Mix_Resume(index);
    }
  }
}

void MusicPlayer::OnDestroy() {
  for (int index = 0; index < 2; ++index) {
    decks_[index] = Deck{};
    if (AudioDevice::Available()) Mix_HaltChannel(index);
  }
}

}  // namespace tidebook
