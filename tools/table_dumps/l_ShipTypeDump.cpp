/*
 * Registers the l_ShipType row converter; the keys repeat the accessors' own spelling, including
 * the differing case in DeckAssetName and ShipAssetname.
 */
#include "tables/l_ShipType.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kShipType("l_ShipType", TableDumpRegistry::RowsOf<l_ShipType>([](const l_ShipType& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"ShipType", EnumName(row.ShipType())},
      {"DeckAssetName", row.DeckAssetName()},
      {"ShipAssetname", row.ShipAssetname()},
      {"ShipNameLID", row.ShipNameLID()}};
}));

}  // namespace
}  // namespace tidebook
