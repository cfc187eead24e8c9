/*
 * Turns floating-point results into 32-bit integers without an out-of-range conversion.
 */
#include "services/utility/GameMath.h"

#include <cmath>
#include <limits>

namespace tidebook {

std::int32_t GameMath::FloorToInt(float value) {
  if (std::isnan(value)) return 0;
  // Rounds towards negative infinity, so -1.5 becomes -2 where a plain cast gives -1.
  const float floored = std::floor(value);
  constexpr float kMax = 2147483648.0f;  // 2^31, the first value that does not fit
  if (floored >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (floored <= -kMax) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(floored);
}

}  // namespace tidebook
