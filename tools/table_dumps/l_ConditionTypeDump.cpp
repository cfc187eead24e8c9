/*
 * Registers the dump of l_ConditionType. Type goes through EnumName, but ValueType does not and is
 * shown as its getter returns it.
 */
#include "tables/l_ConditionType.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kConditionType("l_ConditionType", TableDumpRegistry::RowsOf<l_ConditionType>([](const l_ConditionType& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"Type", EnumName(row.Type())},
      {"ValueType", row.ValueType()},
      {"NameLID", row.NameLID()}};
}));

}  // namespace
}  // namespace tidebook
