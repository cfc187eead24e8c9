/*
 * Sounds a clip on an SDL_mixer channel while the play state runs on the world's clock. Play
 * stamps a fresh ticket on both the player and the channel it gets; later volume, stop and pause
 * calls reach the mixer through Channel(), which gives up a channel once its ticket differs.
 * IsPlaying asks the clock and never the mixer.
 */
#include "engine/audio/SoundPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

// Who started the sound on each channel last; a player may only touch a channel whose ticket
// is still its own.
std::array<std::uint64_t, AudioDevice::kChannels> channel_tickets{};
// Play increments this before use, so real tickets start at 1 and 0 marks a channel no player has
// used.
std::uint64_t last_ticket = 0;

int MixerVolume(float volume) { return static_cast<int>(std::lround(MIX_MAX_VOLUME * volume)); }

}  // namespace

int SoundPlayer::Channel() const {
  if (channel_ < 0 || !AudioDevice::Available()) return -1;
  if (channel_tickets[static_cast<std::size_t>(channel_)] != ticket_) return -1;
  // Mix_Playing also counts a paused channel, which lets OnApplicationPause find it again to
  // resume it.
  return Mix_Playing(channel_) ? channel_ : -1;
}

void SoundPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (const int channel = Channel(); channel >= 0) Mix_Volume(channel, MixerVolume(volume_));
}

void SoundPlayer::Play() {
  Stop();
  if (!clip_) return;
  playing_ = true;
  started_at_ = gameObject().world().clock().ElapsedSeconds();
  // The play state is already set, so a clip without a chunk or a free channel still runs its time
  // unheard.
  Mix_Chunk* chunk = clip_->Chunk();
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
  if (channel < 0 || channel >= AudioDevice::kChannels) {
    PlatformLog::Info("audio: every effect channel is busy; " + clip_->path() + " is not heard");
    return;
  }
  Mix_Volume(channel, MixerVolume(volume_));
  channel_ = channel;
  ticket_ = ++last_ticket;
  channel_tickets[static_cast<std::size_t>(channel)] = ticket_;
}

void SoundPlayer::Stop() {
  if (const int channel = Channel(); channel >= 0) Mix_HaltChannel(channel);
  channel_ = -1;
  playing_ = false;
}

void SoundPlayer::OnApplicationPause(bool paused) {
  const int channel = Channel();
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

bool SoundPlayer::IsPlaying() const {
  if (!playing_ || !clip_) return false;
  if (loop_) return true;
  return gameObject().world().clock().ElapsedSeconds() - started_at_ < clip_->Seconds();
}

}  // namespace tidebook
