/*
 * Turns key and value pairs into CSV text and ties the loaded l_SystemVariable table to the life
 * of a TuningTable object.
 */
#include "support/TuningTable.h"

#include "tables/l_SystemVariable.h"

namespace tidebook::testing {

std::string TuningTableText(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string csv = "Id,Code,Data,Type,Desc\n";
  int id = 1;
  for (const auto& [code, value] : entries) {
    // The search alone would accept an empty value, so that is ruled out first: "-5" is an int,
    // "1.5" and "" are strings.
    const bool is_number = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    csv += std::to_string(id++) + "," + code + "," + value + "," + (is_number ? "int" : "string") + ",\n";
  }
  return csv;
}

TuningTable::TuningTable(const Entries& entries) {
  l_SystemVariable::LoadFromCSV(TuningTableText(entries), "tuning fixture");
}

TuningTable::~TuningTable() { l_SystemVariable::Unload(); }

}  // namespace tidebook::testing
