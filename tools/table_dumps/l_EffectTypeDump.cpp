/*
 * Registers the l_EffectType row converter; EffectType comes out as an enum name, while ValueType
 * is passed on as the accessor returns it.
 */
#include "tables/l_EffectType.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEffectType("l_EffectType", TableDumpRegistry::RowsOf<l_EffectType>([](const l_EffectType& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"EffectType", EnumName(row.EffectType())},
      {"ValueType", row.ValueType()},
      {"MaxValue", row.MaxValue()},
      {"EffectNameLID", row.EffectNameLID()}};
}));

}  // namespace
}  // namespace tidebook
