#pragma once

#include <cstdint>
#include <optional>

#include "tables/e_SystemVariable.h"

namespace tidebook {

// The values each whole-number tuning key may sensibly take. The checker reports a value outside
// them, and the saves bound what they read by the same figures.
class TuningRanges {
 public:
  struct Range {
    std::int32_t low;
    std::int32_t high;
  };

  // No device needs more story slots: every open slot is a file read at each start.
  static constexpr std::int32_t kMaxStorySlots = 100;

  // None for a text key.
  static std::optional<Range> Of(e_SystemVariable key);
};

}  // namespace tidebook
