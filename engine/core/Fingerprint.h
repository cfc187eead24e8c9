#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace tidebook {

// A running 64-bit hash (FNV-1a over whole words) of what a frame would show: equal
// fingerprints mean nothing visible changed. Not for storing; only compared within a run.
class Fingerprint {
 public:
  Fingerprint& Add(std::uint64_t value) {
    hash_ = (hash_ ^ value) * kPrime;
    return *this;
  }
  Fingerprint& Add(float value) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  Fingerprint& Add(bool value) { return Add(static_cast<std::uint64_t>(value)); }
  Fingerprint& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  Fingerprint& Add(const void* pointer) { return Add(reinterpret_cast<std::uintptr_t>(pointer)); }
  Fingerprint& Add(std::string_view text) {
    for (unsigned char c : text) hash_ = (hash_ ^ c) * kPrime;
    return Add(static_cast<std::uint64_t>(text.size()));
  }

  std::uint64_t value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace tidebook
