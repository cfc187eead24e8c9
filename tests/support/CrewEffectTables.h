#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/e_EffectType.h"

namespace tidebook::testing {

// CSV text of the small crew-effect tables the record and rules fixtures load, each written
// here once so a column change touches one place.

// l_Effect rows numbered from 1 in the given order.
std::string EffectTable(const std::vector<std::pair<e_EffectType, std::int32_t>>& effects);

// l_LinkBuff rows numbered from 1: each crew effect with the stat it adds to.
std::string LinkBuffTable(const std::vector<std::pair<e_EffectType, e_EffectType>>& links);

struct MoraleCheckRow {
  std::int32_t level;
  std::int32_t all_dice = 0;
  std::int32_t refuse = 0;
  std::int32_t leave = 0;
  std::int32_t revolt = 0;
  std::int32_t loyalty = 0;
};

// l_BaseMoraleCheck rows, one per morale level.
std::string MoraleCheckTable(const std::vector<MoraleCheckRow>& levels);

// Six morale levels where only revolt odds fall with morale (50, 20, 10, 5, 0, 0): a crew
// that neither refuses nor leaves, the usual background for voyage tests.
std::string SteadyCrewMoraleTable();

}  // namespace tidebook::testing
