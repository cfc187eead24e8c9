#pragma once

#include <cstdint>

namespace tidebook {

// The sound output, opened through SDL_mixer for as long as this object lives. Without a
// device (or with a driver that fails) the game goes on silent: the failure is logged once and
// every player keeps its state without sounding.
class AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;
  // Channels 0 and 1 are kept for the music's crossfade; effects take any of the others.
  static constexpr int kMusicChannels = 2;
  static constexpr int kChannels = 32;

  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool open() const { return open_; }

  // Whether some device is open now, and which opening it is (chunks made for an earlier one
  // must be made again).
  static bool Available();
  static std::uint64_t OpeningNumber();

 private:
  bool open_ = false;
};

}  // namespace tidebook
