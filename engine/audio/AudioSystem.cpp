/*
 * Ties the clip library, output device and warm-up thread together; a new system becomes current
 * and hands back to the previous one when destroyed.
 */
#include "engine/audio/AudioSystem.h"

namespace tidebook {

namespace {
AudioSystem* current_system = nullptr;
}  // namespace

AudioSystem::AudioSystem(const std::filesystem::path& manifest, SoundCache cache, SoundLibrary::Making making,
                         Output output)
    : clips_(SoundLibrary::FromManifest(manifest, AudioDevice::kSampleRate, std::move(cache), making)),
      previous_current_(current_system) {
  if (output == Output::OpenNow) OpenDevice();
  current_system = this;
}

void AudioSystem::OpenDevice() {
  // A device that failed to open still fills the optional, so later calls do not retry.
  if (!device_) device_.emplace();
}

AudioSystem::~AudioSystem() {
  // The worker uses clips_ and stop_, so it must be joined before the members go.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  if (current_system == this) current_system = previous_current_;
}

AudioSystem* AudioSystem::Current() { return current_system; }

const SoundClip* AudioSystem::FindClip(std::string_view path) {
  return current_system ? current_system->clips_.Find(path) : nullptr;
}

void AudioSystem::StartWarmUp() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] { clips_.MakeAll(stop_); });
}

}  // namespace tidebook
