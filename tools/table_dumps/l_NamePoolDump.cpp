/*
 * Registers the l_NamePool row converter; NameLID is written as the row gives it, not resolved to
 * a name.
 */
#include "tables/l_NamePool.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kNamePool("l_NamePool", TableDumpRegistry::RowsOf<l_NamePool>([](const l_NamePool& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"PoolID", row.PoolID()},
      {"NameLID", row.NameLID()}};
}));

}  // namespace
}  // namespace tidebook
