/*
 * Registers the l_LinkBuff row converter, which writes both EffectType and LinkType by enum name,
 * next to the row's ID.
 */
#include "tables/l_LinkBuff.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kLinkBuff("l_LinkBuff", TableDumpRegistry::RowsOf<l_LinkBuff>([](const l_LinkBuff& row) {
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"EffectType", EnumName(row.EffectType())},
      {"LinkType", EnumName(row.LinkType())}};
}));

}  // namespace
}  // namespace tidebook
