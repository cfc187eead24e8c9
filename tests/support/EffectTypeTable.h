#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tables/e_EffectType.h"

namespace tidebook::testing {

// The effect catalogue as fixtures load it: every e_EffectType with room to grow, the
// percentage types marked (they read around 100), dice bonuses capped at 10 and the crew
// berths at crew_max; maxima sets other types' maximum values. Every name is text name_lid (0
// where no text table is loaded).
std::string EffectTypeTable(std::int32_t crew_max = 999, std::int32_t name_lid = 0,
                            const std::map<e_EffectType, std::int32_t>& maxima = {});

// The shipped catalogue's rows and maximum values, every name text name_lid: for a table set
// that must play like the real game.
std::string ShippedEffectTypeTable(std::int32_t name_lid);

}  // namespace tidebook::testing
