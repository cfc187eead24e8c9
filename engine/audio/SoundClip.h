#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tidebook {

// A sound held in memory as 16-bit mono samples, handed to the mixer when a device is open.
// A clip may be made later than it is named: its samples come from its maker on first use.
// Clips of one recipe share their samples.
class SoundClip {
 public:
  using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
  using Maker = std::function<Samples()>;

  SoundClip(std::string path, std::vector<std::int16_t> samples, int sample_rate);
  SoundClip(std::string path, Maker maker, int sample_rate);
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;
  ~SoundClip();

  // From samples in -1..1 (clipped).
  static std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);

  const std::string& path() const { return path_; }
  // Makes the clip first if it is not made yet. Safe from any thread.
  const std::vector<std::int16_t>& samples() const;
  bool made() const { return made_.load(std::memory_order_acquire); }
  int sample_rate() const { return sample_rate_; }
  double Seconds() const { return static_cast<double>(samples().size()) / sample_rate_; }

  // The clip as the bytes of a WAVE file (16-bit mono PCM).
  std::string WaveImage() const;

  // What the mixer plays on the open device (made on first use), or none without a device.
  // On a device of the clips' rate it plays the samples in place (a mono device) or a copy
  // with each channel filled.
  Mix_Chunk* Chunk() const;

 private:
  void ReleaseChunk() const;
  Mix_Chunk* PlayedInPlace() const;

  std::string path_;
  mutable Maker maker_;
  mutable std::once_flag make_once_;
  mutable std::atomic<bool> made_{false};
  mutable Samples samples_;
  int sample_rate_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable std::vector<std::int16_t> device_samples_;  // the chunk's, on a device of several channels
  mutable std::uint64_t chunk_device_ = 0;
};

}  // namespace tidebook
