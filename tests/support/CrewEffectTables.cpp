/*
 * Writes table texts row by row from typed values, with enumerations spelled by name. Header and
 * row columns must be kept in the same order by hand, and an empty list gives the header alone.
 */
#include "support/CrewEffectTables.h"

#include "services/utility/EnumNames.h"

namespace tidebook::testing {

std::string EffectTable(const std::vector<std::pair<e_EffectType, std::int32_t>>& effects) {
  std::string csv = "Id,EffectType,Value\n";
  int id = 1;
  for (const auto& [type, value] : effects)
    csv += std::to_string(id++) + "," + std::string(EnumName(type)) + "," + std::to_string(value) + "\n";
  return csv;
}

std::string LinkBuffTable(const std::vector<std::pair<e_EffectType, e_EffectType>>& links) {
  std::string csv = "ID,EffectType,LinkType\n";
  int id = 1;
  for (const auto& [effect, stat] : links)
    csv += std::to_string(id++) + "," + std::string(EnumName(effect)) + "," + std::string(EnumName(stat)) + "\n";
  return csv;
}

std::string MoraleCheckTable(const std::vector<MoraleCheckRow>& levels) {
  std::string csv = "Id,AllDice,Refuse,Leave,Revolt,Loyalty\n";
  for (const MoraleCheckRow& row : levels) {
    // The Id is the row's own level, not a running number, so a repeated level would write a
    // repeated Id.
    csv += std::to_string(row.level) + "," + std::to_string(row.all_dice) + "," + std::to_string(row.refuse) +
           "," + std::to_string(row.leave) + "," + std::to_string(row.revolt) + "," +
           std::to_string(row.loyalty) + "\n";
  }
  return csv;
}

std::string SteadyCrewMoraleTable() {
  // The fifth value is revolt and loyalty is left at 0, so the second entry becomes 2,0,0,0,20,0.
  return MoraleCheckTable({{1, 0, 0, 0, 50}, {2, 0, 0, 0, 20}, {3, 0, 0, 0, 10}, {4, 0, 0, 0, 5}, {5}, {6}});
}

}  // namespace tidebook::testing
