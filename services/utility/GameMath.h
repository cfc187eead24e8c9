#pragma once

#include <cstdint>

namespace tidebook {

// Every formula of the game computes in single precision and turns its result into a whole
// number here: floor, NaN gives 0, values beyond the 32-bit range saturate.
class GameMath {
 public:
  static std::int32_t FloorToInt(float value);
  // value × percent × 0.01, floored: how table percentages apply.
  static std::int32_t Percent(float value, float percent) { return FloorToInt(value * percent * 0.01f); }
};

}  // namespace tidebook
