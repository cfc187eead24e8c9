#pragma once

#include <filesystem>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLibrary.h"

namespace tidebook {

// The sound output and every clip, made once at start and kept for the run. One system is
// current at a time; players and game code find clips through it by resource path.
class AudioSystem {
 public:
  explicit AudioSystem(const std::filesystem::path& manifest = SoundLibrary::DefaultManifestPath());
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();

  static AudioSystem* Current();
  // The clip at a resource path in the current system; none without a system or a clip.
  static const SoundClip* FindClip(std::string_view path);

  bool HasDevice() const { return device_.open(); }
  const SoundLibrary& clips() const { return clips_; }

 private:
  // Clips are released before the device closes.
  AudioDevice device_;
  SoundLibrary clips_;
  AudioSystem* previous_current_;
};

}  // namespace tidebook
