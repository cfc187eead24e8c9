#include "support/TuningTable.h"

#include "tables/l_SystemVariable.h"

namespace tidebook::testing {

TuningTable::TuningTable(const Entries& entries) {
  std::string csv = "Id,Code,Data,Type,Desc\n";
  int id = 1;
  for (const auto& [code, value] : entries) {
    const bool is_number = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    csv += std::to_string(id++) + "," + code + "," + value + "," + (is_number ? "int" : "string") + ",\n";
  }
  l_SystemVariable::LoadFromCSV(csv, "tuning fixture");
}

TuningTable::~TuningTable() { l_SystemVariable::Unload(); }

}  // namespace tidebook::testing
