/*
 * Checks the tables behind voyage events and dialogue: column mapping, selection of pool entries,
 * detection of a last node, the lookup cache for choices, and grouping of dialogue lines. Helper
 * functions build headers and rows as text, which each test loads through `LoadFromCSV` before
 * querying the static tables. Dialogue needs one more step, `ListToDictionary`, before its lines
 * can be found by class and trigger. The fixture unloads the four tables before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShippedHeader.h"
#include "tables/TableError.h"
#include "tables/l_Dialogue.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"

namespace tidebook {
namespace {

// Builds 24 names: four fixed ones, then Type, Unit, Value and Rate for each number from 1 to 5.
// `EventPoolRow` must write its cells in the same order, because a cell gets its meaning from the
// header name above it.
std::string EventPoolHeader() {
  std::string header = "ID,EventPoolID,EventID,BaseEventRate";
  for (int k = 1; k <= 5; ++k) {
    for (const char* part : {"Type", "Unit", "Value", "Rate"}) {
      header += ",EventAddCondition" + std::string(part) + std::to_string(k);
    }
  }
  return header + "\n";
}

// A pool entry whose modifier k has type k-1 (None for the first), unit -k, value 10k and rate 100k,
// so a column read into the wrong field shows.
std::string EventPoolRow(int id, int pool) {
  std::string row = std::to_string(id) + "," + std::to_string(pool) + ",50,10";
  for (int k = 1; k <= 5; ++k) {
    // For k = 3 this writes 2, -3, 30, 300. No two of the twenty cells can be swapped between
    // fields of the same kind without changing a checked pattern.
    for (int cell : {k - 1, -k, 10 * k, 100 * k}) {
      row += ',';
      row += std::to_string(cell);
    }
  }
  return row + "\n";
}

const char* kChoiceHeader =
    "ID,ChoiceTitleLID,ChoiceConditionType1,ChoiceConditionValue1,ChoiceConditionType2,ChoiceConditionValue2,"
    "ChoiceTextLogLID,ChoiceType,ChoiceTypeValue,ChoiceTypeStat1,ChoiceTypeStat2,DelayResult,SuccessNodeID,"
    "SuccessNodeID2,HideSuccess,HideSuccessLuckRatio,FailureNodeID,FailureNodeID2,HideFailure,"
    "HideFailureLuckRatio\n";

std::string ChoiceRow(int id, const std::string& type) {
  // Twenty cells in the order of `kChoiceHeader`; a column added there needs a cell here at the
  // same place.
  return std::to_string(id) + ",20000,None,0,Gold,50,20001," + type + ",10,Luck,Durability,0,2,-1,0,0,-1,-1,0,0\n";
}

const char* kDialogueHeader =
    "ID,DialogueClass,DialogueCap,DialogueTrigger,DialogueConditionType1,DialogueConditionUnit1,"
    "DialogueConditionValue1,DialogueConditionType2,DialogueConditionUnit2,DialogueConditionValue2,DialogueRate,"
    "BubbleType,DialogueLID\n";

std::string DialogueRow(int id, const std::string& class_name, const std::string& trigger) {
  // Thirteen cells matching `kDialogueHeader`. The first condition type is written by name and the
  // second as the number 0, as enumeration columns take both.
  return std::to_string(id) + "," + class_name + ",0," + trigger + ",None,0,0,0,0,0,10,0,30200\n";
}

// A null group gives an empty list, so tests for a missing group compare the pointer itself with
// `nullptr`.
std::vector<int> DialogueIds(const std::vector<l_Dialogue>* lines) {
  std::vector<int> ids;
  if (lines != nullptr) {
    for (const l_Dialogue& line : *lines) ids.push_back(line.ID());
  }
  return ids;
}

class VoyageTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l_EventPool::Unload();
    l_EventNode::Unload();
    l_EventChoice::Unload();
    l_Dialogue::Unload();
  }
};

TEST_F(VoyageTablesTest, EventPoolReadsItsTwentyModifierColumnsInOrder) {
  l_EventPool::LoadFromCSV(EventPoolHeader() + EventPoolRow(1, 3));
  const l_EventPool& entry = l_EventPool::Rows()[0];
  EXPECT_EQ(entry.EventAddConditionType1(), e_EventAddConditionType::None);
  // Type cells hold k - 1, so modifier 3 was written as 2 and modifier 5 as 4; these names are the
  // values with those numbers.
  EXPECT_EQ(entry.EventAddConditionType3(), e_EventAddConditionType::PrecedingNode);
  EXPECT_EQ(entry.EventAddConditionType5(), e_EventAddConditionType::SailingDistance);
  EXPECT_EQ(entry.EventAddConditionUnit4(), -4);
  EXPECT_EQ(entry.EventAddConditionValue2(), 20);
  EXPECT_EQ(entry.EventAddConditionRate5(), 500);

  std::string header = EventPoolHeader();
  // Removes the name from the header only. The row still has 24 cells, so the failure comes from
  // the missing column and not from a short row.
  header.replace(header.find(",EventAddConditionRate5"), std::string(",EventAddConditionRate5").size(), "");
  EXPECT_THROW(l_EventPool::LoadFromCSV(header + EventPoolRow(2, 3)), TableError);
  EXPECT_EQ(l_EventPool::Rows()[0].ID(), 1) << "the failed load keeps the earlier rows";
}

TEST_F(VoyageTablesTest, GetPoolListsFirstPoolThenSecondAndRepeatsAnEqualPool) {
  l_EventPool::LoadFromCSV(EventPoolHeader() + EventPoolRow(1, 3) + EventPoolRow(2, 4) + EventPoolRow(3, 3) +
                           EventPoolRow(4, 4));
  auto ids = [](const std::vector<const l_EventPool*>& entries) {
    std::vector<int> result;
    for (const l_EventPool* entry : entries) result.push_back(entry->ID());
    return result;
  };
  // Entries 1 and 3 belong to pool 3, entries 2 and 4 to pool 4. The result follows the order of
  // the arguments, then file order within each pool. Equal arguments list the pool twice, and a
  // pool without entries, such as 9, adds nothing.
  EXPECT_EQ(ids(l_EventPool::GetPool(4, 3)), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(ids(l_EventPool::GetPool(3, 3)), (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(ids(l_EventPool::GetPool(3, 9)), (std::vector<int>{1, 3}));
}

TEST_F(VoyageTablesTest, LastNodeHasNoChoiceInAnySlot) {
  // The 12 in the eighth cell is a choice, so the first node is not a last one. The 5 in the tenth
  // cell of the second row is not counted as a choice, so that node is. Its final cell is empty,
  // which a text column accepts as "".
  l_EventNode::LoadFromCSV(testing::FixtureTable("l_EventNode",
      {"1,1,11600,11601,11602,11603,0,12,0,0,0,0,0,wave",
       "2,1,11604,11605,11606,11607,0,0,0,5,0,0,0,"}));
  EXPECT_FALSE(l_EventNode::Rows()[0].Is_LastNode());
  EXPECT_TRUE(l_EventNode::Rows()[1].Is_LastNode());
  EXPECT_EQ(l_EventNode::Rows()[1].Sound(), "");
}

TEST_F(VoyageTablesTest, GetDataRemembersAMissingChoice) {
  l_EventChoice::LoadFromCSV(std::string(kChoiceHeader) + ChoiceRow(5, "Dice") + ChoiceRow(6, "SearchingJungle"));
  const l_EventChoice* dice = l_EventChoice::GetData(5);
  ASSERT_NE(dice, nullptr);
  EXPECT_FALSE(dice->Is_Searching());
  EXPECT_EQ(dice->ChoiceConditionType2(), e_ConditionType::Gold);
  EXPECT_EQ(dice->ChoiceTypeStat2(), e_EffectType::Durability);
  EXPECT_TRUE(l_EventChoice::GetData(6)->Is_Searching());
  // This lookup matters for what follows: the answer "no such choice" is now remembered for 7.
  EXPECT_EQ(l_EventChoice::GetData(7), nullptr);

  // A reload that adds choice 7 does not reach the cache: both answers were kept.
  l_EventChoice::LoadFromCSV(std::string(kChoiceHeader) + ChoiceRow(7, "Duel"));
  EXPECT_EQ(l_EventChoice::GetData(7), nullptr);
  // The reloaded table holds only choice 7, so choice 5 can be answered only from the cache, with
  // its old type Dice. Code that reloads this table cannot count on `GetData` to see the new rows
  // for an ID already asked for.
  ASSERT_NE(l_EventChoice::GetData(5), nullptr);
  EXPECT_EQ(l_EventChoice::GetData(5)->ChoiceType(), e_ChoiceType::Dice);
}

TEST_F(VoyageTablesTest, DialogueGroupsByClassThenTriggerInFileOrder) {
  l_Dialogue::LoadFromCSV(std::string(kDialogueHeader) + DialogueRow(1, "Chef", "Intro") +
                          DialogueRow(2, "Chef", "Gift") + DialogueRow(3, "Gunner", "Intro") +
                          DialogueRow(4, "Chef", "Intro"));
  EXPECT_TRUE(l_Dialogue::Dic().empty()) << "nothing is grouped before set-up asks";
  // Grouping is a separate step that works on the rows loaded so far, so it has to follow the
  // load.
  l_Dialogue::ListToDictionary();
  EXPECT_EQ(DialogueIds(l_Dialogue::FindLines(e_ClassType::Chef, e_DialogueTrigerType::Intro)),
            (std::vector<int>{1, 4}));
  EXPECT_EQ(DialogueIds(l_Dialogue::FindLines(e_ClassType::Gunner, e_DialogueTrigerType::Intro)),
            (std::vector<int>{3}));
  // Two ways to find nothing: Gunner has lines but none for Gift, and Raider has no lines at all.
  // Both give `nullptr` rather than an empty group.
  EXPECT_EQ(l_Dialogue::FindLines(e_ClassType::Gunner, e_DialogueTrigerType::Gift), nullptr);
  EXPECT_EQ(l_Dialogue::FindLines(e_ClassType::Raider, e_DialogueTrigerType::Intro), nullptr);
}

}  // namespace
}  // namespace tidebook
