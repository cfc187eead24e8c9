/*
 * Registers the l_ItemBuff row converter, with BuffType as an enum name and the three EffectId
 * slots as separate keys.
 */
#include "tables/l_ItemBuff.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kItemBuff("l_ItemBuff", TableDumpRegistry::RowsOf<l_ItemBuff>([](const l_ItemBuff& row) {
  // The EffectId values are passed on as they are; the lambda looks up no effect row to go with
  // them.
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"BuffNameLID", row.BuffNameLID()},
      {"BuffDescriptionLID", row.BuffDescriptionLID()},
      {"BuffType", EnumName(row.BuffType())},
      {"IconName", row.IconName()},
      {"EffectId1", row.EffectId1()},
      {"EffectId2", row.EffectId2()},
      {"EffectId3", row.EffectId3()},
      {"NaturalCureSail", row.NaturalCureSail()},
      {"NaturalCureDay", row.NaturalCureDay()},
      {"ClinicCureCost", row.ClinicCureCost()},
      {"ClinicCureTime", row.ClinicCureTime()},
      {"Loyalty", row.Loyalty()}};
}));

}  // namespace
}  // namespace tidebook
