/*
 * Registers the l_ResultType row converter; Type and Target are written by enum name, while the
 * Value between them is left as it is.
 */
#include "tables/l_ResultType.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kResultType("l_ResultType", TableDumpRegistry::RowsOf<l_ResultType>([](const l_ResultType& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"Type", EnumName(row.Type())},
      {"Value", row.Value()},
      {"Target", EnumName(row.Target())},
      {"NameLID", row.NameLID()}};
}));

}  // namespace
}  // namespace tidebook
