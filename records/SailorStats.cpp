/*
 * Sums effect values by type: a copy of the base map takes the effects of the items, then those of
 * the conditions.
 */
#include "records/SailorStats.h"

#include <set>

#include "tables/l_Effect.h"

namespace tidebook {

namespace {

void AddEffects(SailorStats::StatDictionary& values, const std::vector<d_Item>& carried) {
  const auto& effects = l_Effect::Dic();
  std::set<std::int32_t> met;
  for (const d_Item& item : carried) {
    // The set lives for one call, so id 5 twice among the items counts once, but again if a
    // condition has it.
    if (!met.insert(item.id).second) continue;
    if (!effects) continue;
    for (const std::int32_t effect_id : item.list_effect) {
      const auto effect = effects->find(effect_id);
      if (effect == effects->end()) continue;
      // A type missing from the base map starts at zero.
      values[effect->second.EffectType()] += effect->second.Value();
    }
  }
}

}  // namespace

SailorStats::StatDictionary SailorStats::FinalStat(const StatDictionary& base, const std::vector<d_Item>& items,
                                                   const std::vector<d_Item>& conditions) {
  StatDictionary values = base;
  AddEffects(values, items);
  AddEffects(values, conditions);
  return values;
}

}  // namespace tidebook
