/*
 * Registers the l_EventNode row converter, which writes the numbered text, choice and result slots
 * as separate keys instead of arrays.
 */
#include "tables/l_EventNode.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEventNode("l_EventNode", TableDumpRegistry::RowsOf<l_EventNode>([](const l_EventNode& row) {
  // The slots are written without checking whether a row uses them, so the objects have the same
  // keys and can be compared column by column.
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"EventID", row.EventID()},
      {"ShortDesc1LID", row.ShortDesc1LID()},
      {"TextLog1LID", row.TextLog1LID()},
      {"ShortDesc2LID", row.ShortDesc2LID()},
      {"TextLog2LID", row.TextLog2LID()},
      {"EventChoiceID1", row.EventChoiceID1()},
      {"EventChoiceID2", row.EventChoiceID2()},
      {"EventChoiceID3", row.EventChoiceID3()},
      {"EventResultID1", row.EventResultID1()},
      {"EventResultID2", row.EventResultID2()},
      {"EventResultID3", row.EventResultID3()},
      {"EventResultID4", row.EventResultID4()},
      {"Sound", row.Sound()}};
}));

}  // namespace
}  // namespace tidebook
