/*
 * Produces the effect catalogue as CSV text, either generated from the enumeration's names or
 * copied from the shipped file with its last column replaced. Both ways leave out None and give
 * every row the same name text.
 */
#include "support/EffectTypeTable.h"

#include <fstream>
#include <stdexcept>

#include "services/utility/EnumNames.h"
#include "support/ShippedHeader.h"
#include "tables/e_EffectType.h"

namespace tidebook::testing {

namespace {

// A type not listed here is written as a plain value, so a new percentage type must be added.
bool IsPercentage(e_EffectType type) {
  switch (type) {
    case e_EffectType::CargoGold:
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

std::string EffectTypeTable(std::int32_t crew_max, std::int32_t name_lid,
                            const std::map<e_EffectType, std::int32_t>& maxima) {
  std::string csv = "Id,EffectType,ValueType,MaxValue,EffectNameLID\n";
  for (const auto& entry : EnumNames<e_EffectType>::entries) {
    if (entry.value == e_EffectType::None) continue;
    const auto set = maxima.find(entry.value);
    // An entry in maxima wins over the defaults, so one for Crew overrides crew_max.
    const std::int32_t max_value = set != maxima.end()                 ? set->second
                                   : entry.value == e_EffectType::Crew    ? crew_max
                                   : entry.value == e_EffectType::AllDice ? 10
                                                                          : 999;
    // The Id is the enumeration's own number, so skipping None does not shift the others.
    csv += std::to_string(static_cast<int>(entry.value)) + "," + std::string(entry.name) + "," +
           (IsPercentage(entry.value) ? "1" : "0") + "," + std::to_string(max_value) + "," + std::to_string(name_lid) + "\n";
  }
  return csv;
}

std::string ShippedEffectTypeTable(std::int32_t name_lid) {
  std::ifstream file(ShippedTablePath("l_EffectType"));
  if (!file) throw std::runtime_error("the shipped l_EffectType.csv cannot be read");
  std::string header;
  // Reads past the file's header so it is not taken for a row; ShippedHeader supplies the one
  // written.
  std::getline(file, header);
  std::string csv = ShippedHeader("l_EffectType") + "\n";
  for (std::string row; std::getline(file, row);) {
    if (row.empty() || row.find(",None,") != std::string::npos) continue;
    // Keeps everything up to and including the last comma: with name_lid 0, a row 3,Crew,0,12,40
    // becomes 3,Crew,0,12,0. This relies on the name being the last column.
    csv += row.substr(0, row.rfind(',') + 1) + std::to_string(name_lid) + "\n";
  }
  return csv;
}

}  // namespace tidebook::testing
