/*
 * Groups the loaded speech lines by class and trigger, and looks them up. Load the rows first,
 * then call ListToDictionary, then FindLines.
 */
#include "tables/l_Dialogue.h"

namespace tidebook {

void l_Dialogue::ListToDictionary() {
  // Indexing creates a missing group on first use. A second call without Unload between would
  // append every row again.
  for (const l_Dialogue& row : Rows()) dic_[row.DialogueClass()][row.DialogueTrigger()].push_back(row);
}

const std::vector<l_Dialogue>* l_Dialogue::FindLines(e_ClassType dialogue_class,
                                                     e_DialogueTrigerType trigger) {
  // Uses find because indexing would add empty groups during a lookup. The returned pointer leads
  // into dic_, so Unload invalidates it.
  auto by_class = dic_.find(dialogue_class);
  if (by_class == dic_.end()) return nullptr;
  auto lines = by_class->second.find(trigger);
  if (lines == by_class->second.end()) return nullptr;
  return &lines->second;
}

void l_Dialogue::Unload() {
  // The base version clears only what it knows of; the grouped copies need the clear below.
  TableRows<l_Dialogue>::Unload();
  dic_.clear();
}

}  // namespace tidebook
