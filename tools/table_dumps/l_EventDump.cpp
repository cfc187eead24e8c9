/*
 * Registers the l_Event row converter, a flat copy of five columns; StartNode is written as the
 * row gives it, and no node is looked up.
 */
#include "tables/l_Event.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEvent("l_Event", TableDumpRegistry::RowsOf<l_Event>([](const l_Event& row) {
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"EventTitleLID", row.EventTitleLID()},
      {"StartNode", row.StartNode()},
      {"EventIcon", row.EventIcon()},
      {"EventObject", row.EventObject()}};
}));

}  // namespace
}  // namespace tidebook
