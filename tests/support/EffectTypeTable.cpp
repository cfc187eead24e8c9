#include "support/EffectTypeTable.h"

#include "tables/EnumNames.h"
#include "tables/e_EffectType.h"

namespace tidebook::testing {

namespace {

bool IsPercentage(e_EffectType type) {
  switch (type) {
    case e_EffectType::Food_Consume:
    case e_EffectType::Food_Morale:
    case e_EffectType::Earn_Morale:
    case e_EffectType::Ship_HP:
    case e_EffectType::Refuse:
    case e_EffectType::Leave:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string EffectTypeTable(std::int32_t crew_max) {
  std::string csv = "Id,EffectType,ValueType,MaxValue,EffectNameLID\n";
  for (const auto& entry : EnumNames<e_EffectType>::entries) {
    if (entry.value == e_EffectType::None) continue;
    const std::int32_t max_value =
        entry.value == e_EffectType::Crew ? crew_max : entry.value == e_EffectType::AllDice ? 10 : 999;
    csv += std::to_string(static_cast<int>(entry.value)) + "," + std::string(entry.name) + "," +
           (IsPercentage(entry.value) ? "1" : "0") + "," + std::to_string(max_value) + ",0\n";
  }
  return csv;
}

}  // namespace tidebook::testing
