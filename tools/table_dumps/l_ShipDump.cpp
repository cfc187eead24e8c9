/*
 * Registers the l_Ship row converter, a flat object in which ShipType is written by enum name.
 */
#include "tables/l_Ship.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kShip("l_Ship", TableDumpRegistry::RowsOf<l_Ship>([](const l_Ship& row) {
  // ShipType and Lv are separate keys, so rows that share a type can be told apart by level as
  // well as by Id.
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"ShipType", EnumName(row.ShipType())},
      {"Lv", row.Lv()},
      {"NeedCost", row.NeedCost()},
      {"NeedTime", row.NeedTime()},
      {"Durability", row.Durability()},
      {"Speed", row.Speed()},
      {"Gun", row.Gun()},
      {"Crew", row.Crew()},
      {"Food", row.Food()},
      {"Cargo", row.Cargo()},
      {"Cannon", row.Cannon()},
      {"Deck", row.Deck()},
      {"AdBoost", row.AdBoost()}};
}));

}  // namespace
}  // namespace tidebook
