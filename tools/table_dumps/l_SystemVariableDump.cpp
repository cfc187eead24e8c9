/*
 * Registers the l_SystemVariable row converter; Data is written as the accessor gives it and is
 * not interpreted according to the Type beside it.
 */
#include "tables/l_SystemVariable.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kSystemVariable(
    "l_SystemVariable", TableDumpRegistry::RowsOf<l_SystemVariable>([](const l_SystemVariable& row) {
      return nlohmann::ordered_json{
          {"Id", row.Id()}, {"Code", row.Code()}, {"Data", row.Data()}, {"Type", row.Type()}, {"Desc", row.Desc()}};
    }));

}  // namespace
}  // namespace tidebook
