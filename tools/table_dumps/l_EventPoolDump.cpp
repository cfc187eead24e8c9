/*
 * Registers the l_EventPool row converter, which writes a row's base rate followed by five
 * numbered groups of add-condition columns.
 */
#include "tables/l_EventPool.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEventPool("l_EventPool", TableDumpRegistry::RowsOf<l_EventPool>([](const l_EventPool& row) {
  // Four leading keys are followed by Type, Unit, Value and Rate for slots 1 to 5, so a row gives
  // 4 + 5 * 4 = 24 keys. The slot number in a key has to match the accessor beside it: the keys
  // are plain strings, so a mix-up would still compile and put one slot's data under another's
  // name. In each group just the Type goes through EnumName.
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"EventPoolID", row.EventPoolID()},
      {"EventID", row.EventID()},
      {"BaseEventRate", row.BaseEventRate()},
      {"EventAddConditionType1", EnumName(row.EventAddConditionType1())},
      {"EventAddConditionUnit1", row.EventAddConditionUnit1()},
      {"EventAddConditionValue1", row.EventAddConditionValue1()},
      {"EventAddConditionRate1", row.EventAddConditionRate1()},
      {"EventAddConditionType2", EnumName(row.EventAddConditionType2())},
      {"EventAddConditionUnit2", row.EventAddConditionUnit2()},
      {"EventAddConditionValue2", row.EventAddConditionValue2()},
      {"EventAddConditionRate2", row.EventAddConditionRate2()},
      {"EventAddConditionType3", EnumName(row.EventAddConditionType3())},
      {"EventAddConditionUnit3", row.EventAddConditionUnit3()},
      {"EventAddConditionValue3", row.EventAddConditionValue3()},
      {"EventAddConditionRate3", row.EventAddConditionRate3()},
      {"EventAddConditionType4", EnumName(row.EventAddConditionType4())},
      {"EventAddConditionUnit4", row.EventAddConditionUnit4()},
      {"EventAddConditionValue4", row.EventAddConditionValue4()},
      {"EventAddConditionRate4", row.EventAddConditionRate4()},
      {"EventAddConditionType5", EnumName(row.EventAddConditionType5())},
      {"EventAddConditionUnit5", row.EventAddConditionUnit5()},
      {"EventAddConditionValue5", row.EventAddConditionValue5()},
      {"EventAddConditionRate5", row.EventAddConditionRate5()}};
}));

}  // namespace
}  // namespace tidebook
