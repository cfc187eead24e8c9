#pragma once

#include <cstdint>

namespace tidebook {

// A cheap, seeded noise source for the synthesiser (xorshift): the same seed gives the same
// sound on every run.
class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint32_t seed) : state_(seed ? seed : 1u) {}

  // Uniform in -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  // Uniform in low..high.
  float Between(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

}  // namespace tidebook
