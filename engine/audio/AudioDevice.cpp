#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

bool device_open = false;
std::uint64_t opening_number = 0;
bool failure_logged = false;

void LogFailureOnce(const std::string& reason) {
  if (failure_logged) return;
  failure_logged = true;
  PlatformLog::Warning("audio: " + reason + "; the game runs silent");
}

}  // namespace

AudioDevice::AudioDevice() {
  // Only one opening at a time; a second object leaves the first in charge.
  if (device_open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogFailureOnce(std::string("no audio driver (") + SDL_GetError() + ")");
    return;
  }
  // Every clip is mono: a mono device plays them where they lie, without a copy per channel.
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
    LogFailureOnce(std::string("no audio device (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
  open_ = true;
  device_open = true;
  ++opening_number;
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_open = false;
}

bool AudioDevice::Available() { return device_open; }

std::uint64_t AudioDevice::OpeningNumber() { return opening_number; }

}  // namespace tidebook
