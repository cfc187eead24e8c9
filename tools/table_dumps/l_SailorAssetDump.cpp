/*
 * Registers the l_SailorAsset row converter; ClassID is an enum despite its ending, so it is
 * written by name through EnumName.
 */
#include "tables/l_SailorAsset.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kSailorAsset("l_SailorAsset", TableDumpRegistry::RowsOf<l_SailorAsset>([](const l_SailorAsset& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"ClassID", EnumName(row.ClassID())},
      {"ClassAssetName", row.ClassAssetName()}};
}));

}  // namespace
}  // namespace tidebook
