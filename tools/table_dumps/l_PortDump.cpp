/*
 * Registers the l_Port row converter, which writes FacilityType and SlotType by enum name and the
 * other columns unconverted.
 */
#include "tables/l_Port.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kPort("l_Port", TableDumpRegistry::RowsOf<l_Port>([](const l_Port& row) {
  // Spellings such as ADtime and FacilityAssetname are part of the output, so changing a key here
  // changes what a reader of the dump must look for.
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"FacilityType", EnumName(row.FacilityType())},
      {"SlotType", EnumName(row.SlotType())},
      {"SlotOrder", row.SlotOrder()},
      {"SlotLv", row.SlotLv()},
      {"UnlockCost", row.UnlockCost()},
      {"Cost", row.Cost()},
      {"Time", row.Time()},
      {"CureRate", row.CureRate()},
      {"ADtime", row.ADtime()},
      {"MaxStorage", row.MaxStorage()},
      {"Produce", row.Produce()},
      {"ProduceTime", row.ProduceTime()},
      {"BoostTime", row.BoostTime()},
      {"FacilityAssetname", row.FacilityAssetname()}};
}));

}  // namespace
}  // namespace tidebook
