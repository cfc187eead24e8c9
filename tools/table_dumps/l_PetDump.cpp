/*
 * Registers the l_Pet row converter, which writes the four Rate columns first and then the four
 * plain columns in the same order, Gold, Food, Morale and ShipHp, so the two groups line up.
 */
#include "tables/l_Pet.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kPet("l_Pet", TableDumpRegistry::RowsOf<l_Pet>([](const l_Pet& row) {
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"PetNameLID", row.PetNameLID()},
      {"PetDescLID", row.PetDescLID()},
      {"RateGold", row.RateGold()},
      {"RateFood", row.RateFood()},
      {"RateMorale", row.RateMorale()},
      {"RateShipHp", row.RateShipHp()},
      {"Gold", row.Gold()},
      {"Food", row.Food()},
      {"Morale", row.Morale()},
      {"ShipHp", row.ShipHp()},
      {"PetAssetName", row.PetAssetName()}};
}));

}  // namespace
}  // namespace tidebook
