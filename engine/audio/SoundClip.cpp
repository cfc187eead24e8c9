/*
 * Holds one clip's samples and builds the mixer chunk that plays them. samples() runs the maker
 * once, even when several threads ask together; Chunk then either points the mixer at samples the
 * clip owns or has it convert a WAVE image. The chunk is kept for one opening of the device and
 * rebuilt after another. Only the making of samples is guarded: the chunk members have no lock.
 */
#include "engine/audio/SoundClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 in two bytes is written as 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(static_cast<std::uint8_t>(value >> (8 * i))));
}

}  // namespace

std::string SoundClip::WaveImage() const {
  const std::vector<std::int16_t>& samples = this->samples();
  const int rate = sample_rate_;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string image;
  image.reserve(44 + data_bytes);
  auto tag = [&image](const char* four) { image.insert(image.end(), four, four + 4); };
  tag("RIFF");
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of format and 8 of data header
  // make 36.
  PutLittle(image, 36 + data_bytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittle(image, 16, 4);
  PutLittle(image, 1, 2);  // PCM
  PutLittle(image, 1, 2);  // mono
  PutLittle(image, static_cast<std::uint32_t>(rate), 4);
  // Bytes per second: two for each mono sample, so 88200 at a rate of 44100.
  PutLittle(image, static_cast<std::uint32_t>(rate * 2), 4);
  PutLittle(image, 2, 2);
  PutLittle(image, 16, 2);
  tag("data");
  PutLittle(image, data_bytes, 4);
  for (std::int16_t sample : samples) PutLittle(image, static_cast<std::uint16_t>(sample), 2);
  return image;
}

SoundClip::SoundClip(std::string path, std::vector<std::int16_t> samples, int sample_rate)
    : path_(std::move(path)),
      made_(true),
      samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))),
      sample_rate_(sample_rate) {}

SoundClip::SoundClip(std::string path, Maker maker, int sample_rate)
    : path_(std::move(path)), maker_(std::move(maker)), sample_rate_(sample_rate) {}

const std::vector<std::int16_t>& SoundClip::samples() const {
  if (!made()) {
    std::call_once(make_once_, [this] {
      // If the maker throws, the once flag stays unset and the next call tries again.
      samples_ = maker_();
      if (!samples_) samples_ = std::make_shared<const std::vector<std::int16_t>>();
      // Lets go of whatever the maker had captured.
      maker_ = nullptr;
      // Set last: a thread that sees made_ true skips the call_once and must find samples_ filled.
      made_.store(true, std::memory_order_release);
    });
  }
  return *samples_;
}

SoundClip::~SoundClip() { ReleaseChunk(); }

std::vector<std::int16_t> SoundClip::ToPcm(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    // Clamped first, since a louder sample would not fit 16 bits: 2.0 becomes 32767, and -1.0
    // becomes -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

void SoundClip::ReleaseChunk() const {
  // Freed before the buffer below is emptied, because the chunk may point into it.
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  device_samples_ = {};
}

Mix_Chunk* SoundClip::PlayedInPlace() const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return nullptr;
  // Raw loading converts nothing, so the device must match in rate and format.
  if (frequency != sample_rate_ || format != AUDIO_S16SYS || channels < 1) return nullptr;
  const std::vector<std::int16_t>& mono = samples();
  const std::int16_t* data = mono.data();
  if (channels > 1) {
    device_samples_.resize(mono.size() * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < mono.size(); ++i) {
      // On a stereo device the samples a, b become a, a, b, b.
      std::fill_n(device_samples_.begin() + static_cast<std::ptrdiff_t>(i * channels), channels, mono[i]);
    }
    data = device_samples_.data();
  }
  const std::size_t bytes = mono.size() * static_cast<std::size_t>(channels) * sizeof(std::int16_t);
  // The mixer reads the samples where they are; the clip keeps them while the chunk lives.
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data)), static_cast<Uint32>(bytes));
}

Mix_Chunk* SoundClip::Chunk() const {
  if (!AudioDevice::Available() || samples().empty()) return nullptr;
  if (chunk_ && chunk_device_ == AudioDevice::OpeningNumber()) return chunk_;
  ReleaseChunk();
  chunk_device_ = AudioDevice::OpeningNumber();
  chunk_ = PlayedInPlace();
  if (chunk_) return chunk_;
  // A device of another rate or format: the mixer converts the WAVE image to it.
  const std::string image = WaveImage();
  SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  // The 1 makes the mixer close the stream. The loaded chunk has its own buffer, so the image may
  // go when this returns.
  chunk_ = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!chunk_) PlatformLog::Warning("audio: " + path_ + " cannot be handed to the mixer: " + Mix_GetError());
  return chunk_;
}

}  // namespace tidebook
