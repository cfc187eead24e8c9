/*
 * Registers the dump of l_BaseMoraleCheck. No column here goes through EnumName, so each value
 * takes the JSON type that matches what its getter returns.
 */
#include "tables/l_BaseMoraleCheck.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kBaseMoraleCheck("l_BaseMoraleCheck", TableDumpRegistry::RowsOf<l_BaseMoraleCheck>([](const l_BaseMoraleCheck& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"AllDice", row.AllDice()},
      {"Refuse", row.Refuse()},
      {"Leave", row.Leave()},
      {"Revolt", row.Revolt()},
      {"Loyalty", row.Loyalty()}};
}));

}  // namespace
}  // namespace tidebook
