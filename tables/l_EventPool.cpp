#include "tables/l_EventPool.h"

namespace tidebook {

std::vector<const l_EventPool*> l_EventPool::GetPool(std::int32_t pool1, std::int32_t pool2) {
  std::vector<const l_EventPool*> entries;
  for (std::int32_t pool : {pool1, pool2}) {
    for (const l_EventPool& row : Rows()) {
      if (row.EventPoolID() == pool) entries.push_back(&row);
    }
  }
  return entries;
}

void l_EventPool::SetFieldValues(l_EventPool& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.eventPoolID = values.Int("EventPoolID");
  row.eventID = values.Int("EventID");
  row.baseEventRate = values.Int("BaseEventRate");
  row.eventAddConditionType1 = values.Enum<e_EventAddConditionType>("EventAddConditionType1");
  row.eventAddConditionUnit1 = values.Int("EventAddConditionUnit1");
  row.eventAddConditionValue1 = values.Int("EventAddConditionValue1");
  row.eventAddConditionRate1 = values.Int("EventAddConditionRate1");
  row.eventAddConditionType2 = values.Enum<e_EventAddConditionType>("EventAddConditionType2");
  row.eventAddConditionUnit2 = values.Int("EventAddConditionUnit2");
  row.eventAddConditionValue2 = values.Int("EventAddConditionValue2");
  row.eventAddConditionRate2 = values.Int("EventAddConditionRate2");
  row.eventAddConditionType3 = values.Enum<e_EventAddConditionType>("EventAddConditionType3");
  row.eventAddConditionUnit3 = values.Int("EventAddConditionUnit3");
  row.eventAddConditionValue3 = values.Int("EventAddConditionValue3");
  row.eventAddConditionRate3 = values.Int("EventAddConditionRate3");
  row.eventAddConditionType4 = values.Enum<e_EventAddConditionType>("EventAddConditionType4");
  row.eventAddConditionUnit4 = values.Int("EventAddConditionUnit4");
  row.eventAddConditionValue4 = values.Int("EventAddConditionValue4");
  row.eventAddConditionRate4 = values.Int("EventAddConditionRate4");
  row.eventAddConditionType5 = values.Enum<e_EventAddConditionType>("EventAddConditionType5");
  row.eventAddConditionUnit5 = values.Int("EventAddConditionUnit5");
  row.eventAddConditionValue5 = values.Int("EventAddConditionValue5");
  row.eventAddConditionRate5 = values.Int("EventAddConditionRate5");
}

}  // namespace tidebook
