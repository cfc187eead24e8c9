/*
 * Registers the l_Effect row converter, which writes EffectType by its enum name and leaves Value
 * as the accessor returns it.
 */
#include "tables/l_Effect.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEffect("l_Effect", TableDumpRegistry::RowsOf<l_Effect>([](const l_Effect& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"EffectType", EnumName(row.EffectType())},
      {"Value", row.Value()}};
}));

}  // namespace
}  // namespace tidebook
