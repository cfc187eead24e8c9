#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundLibrary.h"

namespace tidebook {

// The sound output and every clip, named at start and kept for the run. Clips are made on
// first use, or earlier by a warm-up worker once the game has shown its first frame, and kept
// in the cache between starts. One system is current at a time; players and game code find
// clips through it by resource path.
class AudioSystem {
 public:
  // When the sound output opens: at once, or on OpenDevice (SDL's audio start can take a while,
  // and a start with a window shows its first frame before it).
  enum class Output { OpenNow, OpenLater };

  explicit AudioSystem(const std::filesystem::path& manifest = SoundLibrary::DefaultManifestPath(),
                       SoundCache cache = {}, SoundLibrary::Making making = SoundLibrary::Making::Sounds,
                       Output output = Output::OpenNow);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  // Stops the worker after the clip it is making.
  ~AudioSystem();

  static AudioSystem* Current();
  // The clip at a resource path in the current system; none without a system or a clip.
  static const SoundClip* FindClip(std::string_view path);

  // Makes every clip on a worker thread; a second call does nothing.
  void StartWarmUp();

  // Opens the sound output unless it is open; until then every clip and tune is silent.
  void OpenDevice();
  bool HasDevice() const { return device_ && device_->open(); }
  const SoundLibrary& clips() const { return clips_; }

 private:
  // Clips are released before the device closes.
  std::optional<AudioDevice> device_;
  SoundLibrary clips_;
  AudioSystem* previous_current_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace tidebook
