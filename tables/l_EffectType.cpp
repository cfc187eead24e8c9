#include "tables/l_EffectType.h"

#include "tables/RowsByKey.h"

namespace tidebook {

bool l_EffectType::Is_Base() const {
  return effectType == e_EffectType::Strength || effectType == e_EffectType::Fortitude ||
         effectType == e_EffectType::Insight;
}

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<e_EffectType, l_EffectType>>& Dictionary() {
  static std::optional<std::map<e_EffectType, l_EffectType>> dic;
  return dic;
}

}  // namespace

const std::optional<std::map<e_EffectType, l_EffectType>>& l_EffectType::Dic() { return Dictionary(); }

void l_EffectType::ListToDictionary() {
  Dictionary() = RowsByKey<l_EffectType, e_EffectType>([](const l_EffectType& row) { return row; });
}

void l_EffectType::Unload() {
  TableRows<l_EffectType>::Unload();
  Dictionary().reset();
}

}  // namespace tidebook
