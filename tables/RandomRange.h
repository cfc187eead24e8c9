#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace tidebook {

// A draw from min (inclusive) to max (exclusive). The random look-ups default to
// GameUtility::Random; tests hand in a fixed sequence.
using RandomRange = std::function<int(int min, int max)>;

// An index below count drawn with random; a draw outside the range is the caller's bug and throws
// rather than reading past the list.
inline std::size_t DrawIndex(const RandomRange& random, std::size_t count) {
  int drawn = random(0, static_cast<int>(count));
  if (drawn < 0 || static_cast<std::size_t>(drawn) >= count) {
    throw std::out_of_range("random draw " + std::to_string(drawn) + " outside 0.." + std::to_string(count));
  }
  return static_cast<std::size_t>(drawn);
}

}  // namespace tidebook
