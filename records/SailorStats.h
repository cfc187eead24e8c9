#pragma once

#include <map>
#include <vector>

#include "records/d_Item.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// Final effect values of a sailor: base values plus the effects of items and conditions, each
// item id counted once per list. Nothing is clamped here; the readers clamp. The rules'
// DataCalculator::Calc_FinalStat is this, for the records that sit below the rules.
class SailorStats {
 public:
  using StatDictionary = std::map<e_EffectType, std::int32_t>;

  static StatDictionary FinalStat(const StatDictionary& base, const std::vector<d_Item>& items,
                                  const std::vector<d_Item>& conditions);
};

}  // namespace tidebook
