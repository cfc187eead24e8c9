/*
 * Registers the l_EventChoice row converter, which flattens a choice's two conditions and its
 * success and failure branches into one JSON object.
 */
#include "tables/l_EventChoice.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEventChoice("l_EventChoice", TableDumpRegistry::RowsOf<l_EventChoice>([](const l_EventChoice& row) {
  // The node IDs are written as plain values and not followed, so the dump shows links between
  // rows without resolving them. The condition types, ChoiceType and the two stats go through
  // EnumName; the values beside them do not.
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"ChoiceTitleLID", row.ChoiceTitleLID()},
      {"ChoiceConditionType1", EnumName(row.ChoiceConditionType1())},
      {"ChoiceConditionValue1", row.ChoiceConditionValue1()},
      {"ChoiceConditionType2", EnumName(row.ChoiceConditionType2())},
      {"ChoiceConditionValue2", row.ChoiceConditionValue2()},
      {"ChoiceTextLogLID", row.ChoiceTextLogLID()},
      {"ChoiceType", EnumName(row.ChoiceType())},
      {"ChoiceTypeValue", row.ChoiceTypeValue()},
      {"ChoiceTypeStat1", EnumName(row.ChoiceTypeStat1())},
      {"ChoiceTypeStat2", EnumName(row.ChoiceTypeStat2())},
      {"DelayResult", row.DelayResult()},
      {"SuccessNodeID", row.SuccessNodeID()},
      {"SuccessNodeID2", row.SuccessNodeID2()},
      {"HideSuccess", row.HideSuccess()},
      {"HideSuccessLuckRatio", row.HideSuccessLuckRatio()},
      {"FailureNodeID", row.FailureNodeID()},
      {"FailureNodeID2", row.FailureNodeID2()},
      {"HideFailure", row.HideFailure()},
      {"HideFailureLuckRatio", row.HideFailureLuckRatio()}};
}));

}  // namespace
}  // namespace tidebook
