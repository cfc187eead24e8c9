/*
 * Hands the table dump registry a converter that turns an l_Dialogue row into an ordered JSON
 * object, during static initialization and without a call from elsewhere.
 */
#include "tables/l_Dialogue.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

// Nothing refers to this constant by name, so its object file has to be linked in for the
// registration to happen.
const TableDumpRegistry::Registrar kDialogue("l_Dialogue", TableDumpRegistry::RowsOf<l_Dialogue>([](const l_Dialogue& row) {
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"DialogueClass", EnumName(row.DialogueClass())},
      {"DialogueCap", row.DialogueCap()},
      {"DialogueTrigger", EnumName(row.DialogueTrigger())},
      {"DialogueConditionType1", EnumName(row.DialogueConditionType1())},
      {"DialogueConditionUnit1", row.DialogueConditionUnit1()},
      {"DialogueConditionValue1", row.DialogueConditionValue1()},
      {"DialogueConditionType2", EnumName(row.DialogueConditionType2())},
      {"DialogueConditionUnit2", row.DialogueConditionUnit2()},
      {"DialogueConditionValue2", row.DialogueConditionValue2()},
      {"DialogueRate", row.DialogueRate()},
      {"BubbleType", row.BubbleType()},
      {"DialogueLID", row.DialogueLID()}};
}));

}  // namespace
}  // namespace tidebook
