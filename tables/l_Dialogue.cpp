#include "tables/l_Dialogue.h"

namespace tidebook {

void l_Dialogue::ListToDictionary() {
  for (const l_Dialogue& row : Rows()) dic_[row.DialogueClass()][row.DialogueTrigger()].push_back(row);
}

const std::vector<l_Dialogue>* l_Dialogue::FindLines(e_ClassType dialogue_class,
                                                     e_DialogueTrigerType trigger) {
  auto by_class = dic_.find(dialogue_class);
  if (by_class == dic_.end()) return nullptr;
  auto lines = by_class->second.find(trigger);
  if (lines == by_class->second.end()) return nullptr;
  return &lines->second;
}

void l_Dialogue::Unload() {
  TableRows<l_Dialogue>::Unload();
  dic_.clear();
}

void l_Dialogue::SetFieldValues(l_Dialogue& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.dialogueClass = values.Enum<e_ClassType>("DialogueClass");
  row.dialogueCap = values.Int("DialogueCap");
  row.dialogueTrigger = values.Enum<e_DialogueTrigerType>("DialogueTrigger");
  row.dialogueConditionType1 = values.Enum<e_DialogueConditionType>("DialogueConditionType1");
  row.dialogueConditionUnit1 = values.Int("DialogueConditionUnit1");
  row.dialogueConditionValue1 = values.Int("DialogueConditionValue1");
  row.dialogueConditionType2 = values.Enum<e_DialogueConditionType>("DialogueConditionType2");
  row.dialogueConditionUnit2 = values.Int("DialogueConditionUnit2");
  row.dialogueConditionValue2 = values.Int("DialogueConditionValue2");
  row.dialogueRate = values.Int("DialogueRate");
  row.bubbleType = values.Int("BubbleType");
  row.dialogueLID = values.Int("DialogueLID");
}

}  // namespace tidebook
