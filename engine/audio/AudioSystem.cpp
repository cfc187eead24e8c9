#include "engine/audio/AudioSystem.h"

namespace tidebook {

namespace {

AudioSystem* current_system = nullptr;

}  // namespace

AudioSystem::AudioSystem(const std::filesystem::path& manifest)
    : clips_(SoundLibrary::FromManifest(manifest, AudioDevice::kSampleRate)),
      previous_current_(current_system) {
  current_system = this;
}

AudioSystem::~AudioSystem() {
  if (current_system == this) current_system = previous_current_;
}

AudioSystem* AudioSystem::Current() { return current_system; }

const SoundClip* AudioSystem::FindClip(std::string_view path) {
  return current_system ? current_system->clips_.Find(path) : nullptr;
}

}  // namespace tidebook
