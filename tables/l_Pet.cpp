/*
 * Fills one pet row from a CSV line. Each cell is found by its column name, numbers go in as
 * integers, and the asset name is kept as text.
 */
#include "tables/l_Pet.h"

namespace tidebook {

void l_Pet::SetFieldValues(l_Pet& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.petNameLID = values.Int("PetNameLID");
  row.petDescLID = values.Int("PetDescLID");
  row.rateGold = values.Int("RateGold");
  row.rateFood = values.Int("RateFood");
  row.rateMorale = values.Int("RateMorale");
  row.rateShipHp = values.Int("RateShipHp");
  row.gold = values.Int("Gold");
  row.food = values.Int("Food");
  row.morale = values.Int("Morale");
  row.shipHp = values.Int("ShipHp");
  row.petAssetName = values.Text("PetAssetName");
}

}  // namespace tidebook
