/*
 * Fills one port slot row from a CSV line. The facility and slot types are converted to their
 * enums, the asset name is taken as text, and the remaining cells are read as integers, each found
 * by column name.
 */
#include "tables/l_Port.h"

namespace tidebook {

void l_Port::SetFieldValues(l_Port& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.facilityType = values.Enum<e_FacilityType>("FacilityType");
  row.slotType = values.Enum<e_SlotType>("SlotType");
  row.slotOrder = values.Int("SlotOrder");
  row.slotLv = values.Int("SlotLv");
  row.unlockCost = values.Int("UnlockCost");
  row.cost = values.Int("Cost");
  row.time = values.Int("Time");
  row.cureRate = values.Int("CureRate");
  row.aDtime = values.Int("ADtime");
  row.maxStorage = values.Int("MaxStorage");
  row.produce = values.Int("Produce");
  row.produceTime = values.Int("ProduceTime");
  row.boostTime = values.Int("BoostTime");
  row.facilityAssetname = values.Text("FacilityAssetname");
}

}  // namespace tidebook
