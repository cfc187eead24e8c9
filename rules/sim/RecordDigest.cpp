#include "rules/sim/RecordDigest.h"

namespace tidebook {

void RecordDigest::AddText(const std::string& text) {
  Mix(text.size());
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    Mix(word);
  }
  if (at < text.size()) {
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + at, text.size() - at);
    Mix(tail);
  }
}

// Each value is folded in and the state stirred by the splitmix64 finaliser, so every bit of
// every value reaches every bit of the digest.
void RecordDigest::Mix(std::uint64_t value) {
  std::uint64_t state = state_ ^ value;
  state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ULL;
  state = (state ^ (state >> 27)) * 0x94D049BB133111EBULL;
  state_ = (state ^ (state >> 31)) + 0x9E3779B97F4A7C15ULL;
}

}  // namespace tidebook
