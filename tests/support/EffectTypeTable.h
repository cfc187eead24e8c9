#pragma once

#include <cstdint>
#include <string>

namespace tidebook::testing {

// The effect catalogue as fixtures load it: every e_EffectType with room to grow, the
// percentage types marked (they read around 100), dice bonuses capped at 10 and the crew
// berths at crew_max.
std::string EffectTypeTable(std::int32_t crew_max = 999);

}  // namespace tidebook::testing
