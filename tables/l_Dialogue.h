#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ClassType.h"
#include "tables/e_DialogueConditionType.h"
#include "tables/e_DialogueTrigerType.h"

namespace tidebook {

// Speech lines of the crew, by the speaker's class and the moment they belong to.
class l_Dialogue : public TableRows<l_Dialogue> {
 public:
  static constexpr std::string_view TableName = "l_Dialogue";

  std::int32_t ID() const { return iD; }
  e_ClassType DialogueClass() const { return dialogueClass; }
  std::int32_t DialogueCap() const { return dialogueCap; }
  e_DialogueTrigerType DialogueTrigger() const { return dialogueTrigger; }
  e_DialogueConditionType DialogueConditionType1() const { return dialogueConditionType1; }
  std::int32_t DialogueConditionUnit1() const { return dialogueConditionUnit1; }
  std::int32_t DialogueConditionValue1() const { return dialogueConditionValue1; }
  e_DialogueConditionType DialogueConditionType2() const { return dialogueConditionType2; }
  std::int32_t DialogueConditionUnit2() const { return dialogueConditionUnit2; }
  std::int32_t DialogueConditionValue2() const { return dialogueConditionValue2; }
  std::int32_t DialogueRate() const { return dialogueRate; }
  std::int32_t BubbleType() const { return bubbleType; }
  std::int32_t DialogueLID() const { return dialogueLID; }

  using TriggerLines = std::map<e_DialogueTrigerType, std::vector<l_Dialogue>>;

  // Rows grouped by DialogueClass then DialogueTrigger, in file order (copies, so a later reload
  // of the table cannot leave it dangling). Empty until set-up calls ListToDictionary.
  static const std::map<e_ClassType, TriggerLines>& Dic() { return dic_; }
  // Appends every row of List to its class and trigger; what is already there stays.
  static void ListToDictionary();
  // The lines of a class and trigger, or nullptr when the table has none: a missing group is a
  // data fault the caller turns into no line rather than a crash.
  static const std::vector<l_Dialogue>* FindLines(e_ClassType dialogue_class, e_DialogueTrigerType trigger);
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("DialogueClass"), self.dialogueClass);
    visit(TableColumn("DialogueCap"), self.dialogueCap);
    visit(TableColumn("DialogueTrigger"), self.dialogueTrigger);
    visit(TableColumn("DialogueConditionType1"), self.dialogueConditionType1);
    visit(TableColumn("DialogueConditionUnit1"), self.dialogueConditionUnit1);
    visit(TableColumn("DialogueConditionValue1"), self.dialogueConditionValue1);
    visit(TableColumn("DialogueConditionType2"), self.dialogueConditionType2);
    visit(TableColumn("DialogueConditionUnit2"), self.dialogueConditionUnit2);
    visit(TableColumn("DialogueConditionValue2"), self.dialogueConditionValue2);
    visit(TableColumn("DialogueRate"), self.dialogueRate);
    visit(TableColumn("BubbleType"), self.bubbleType);
    visit(TableColumn("DialogueLID").ShownText(), self.dialogueLID);
  }

 private:
  std::int32_t iD = 0;
  e_ClassType dialogueClass{};
  std::int32_t dialogueCap = 0;
  e_DialogueTrigerType dialogueTrigger{};
  e_DialogueConditionType dialogueConditionType1{};
  std::int32_t dialogueConditionUnit1 = 0;
  std::int32_t dialogueConditionValue1 = 0;
  e_DialogueConditionType dialogueConditionType2{};
  std::int32_t dialogueConditionUnit2 = 0;
  std::int32_t dialogueConditionValue2 = 0;
  std::int32_t dialogueRate = 0;
  std::int32_t bubbleType = 0;
  std::int32_t dialogueLID = 0;

  static inline std::map<e_ClassType, TriggerLines> dic_;
};

}  // namespace tidebook
