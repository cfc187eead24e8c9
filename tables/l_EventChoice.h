/*
 * Holds a choice row, the link between one event node and the next. A node names its choices by
 * ID, GetData turns such an ID into a row, and the success and failure columns name the nodes that
 * follow. GetData searches the table once per ID and thread, then answers from that thread's
 * cache, so the pointer it returns belongs to the cache and not to the loaded rows. Columns ties
 * the header names to the fields for visitors that fill or read a row.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ChoiceType.h"
#include "tables/e_ConditionType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// Choices offered at event nodes: conditions, the check they carry out and the nodes they lead to.
class l_EventChoice : public TableRows<l_EventChoice> {
 public:
  // The three choice columns of l_EventNode refer to this string, so both must change together.
  static constexpr std::string_view TableName = "l_EventChoice";

  std::int32_t ID() const { return iD; }
  std::int32_t ChoiceTitleLID() const { return choiceTitleLID; }
  // Conditions come as a type and a value sharing a suffix; read ChoiceConditionValue1 only
  // together with ChoiceConditionType1.
  e_ConditionType ChoiceConditionType1() const { return choiceConditionType1; }
  std::int32_t ChoiceConditionValue1() const { return choiceConditionValue1; }
  e_ConditionType ChoiceConditionType2() const { return choiceConditionType2; }
  std::int32_t ChoiceConditionValue2() const { return choiceConditionValue2; }
  std::int32_t ChoiceTextLogLID() const { return choiceTextLogLID; }
  e_ChoiceType ChoiceType() const { return choiceType; }
  std::int32_t ChoiceTypeValue() const { return choiceTypeValue; }
  e_EffectType ChoiceTypeStat1() const { return choiceTypeStat1; }
  e_EffectType ChoiceTypeStat2() const { return choiceTypeStat2; }
  std::int32_t DelayResult() const { return delayResult; }
  std::int32_t SuccessNodeID() const { return successNodeID; }
  std::int32_t SuccessNodeID2() const { return successNodeID2; }
  std::int32_t HideSuccess() const { return hideSuccess; }
  std::int32_t HideSuccessLuckRatio() const { return hideSuccessLuckRatio; }
  std::int32_t FailureNodeID() const { return failureNodeID; }
  std::int32_t FailureNodeID2() const { return failureNodeID2; }
  std::int32_t HideFailure() const { return hideFailure; }
  std::int32_t HideFailureLuckRatio() const { return hideFailureLuckRatio; }

  // A search among face-down cards.
  bool Is_Searching() const;

  // The first row with the id, or nullptr; the answer is cached, a missing id included, and kept
  // for the run (as a copy, so a later reload of the table cannot leave it dangling).
  static const l_EventChoice* GetData(std::int32_t id);
  // Hides the base class's Unload, so call it through l_EventChoice: the base version alone would
  // leave the cache filled. It drops the rows first and then the calling thread's cache, which
  // ends the life of pointers GetData gave that thread. It also forgets IDs remembered as missing,
  // so they are searched for again.
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("ChoiceTitleLID").ShownText(), self.choiceTitleLID);
    visit(TableColumn("ChoiceConditionType1"), self.choiceConditionType1);
    visit(TableColumn("ChoiceConditionValue1"), self.choiceConditionValue1);
    visit(TableColumn("ChoiceConditionType2"), self.choiceConditionType2);
    visit(TableColumn("ChoiceConditionValue2"), self.choiceConditionValue2);
    visit(TableColumn("ChoiceTextLogLID").ShownText(), self.choiceTextLogLID);
    visit(TableColumn("ChoiceType"), self.choiceType);
    visit(TableColumn("ChoiceTypeValue"), self.choiceTypeValue);
    visit(TableColumn("ChoiceTypeStat1"), self.choiceTypeStat1);
    visit(TableColumn("ChoiceTypeStat2"), self.choiceTypeStat2);
    visit(TableColumn("DelayResult"), self.delayResult);
    // The only one of the four node links without a value for "no node"; a choice needs at least
    // this target.
    visit(TableColumn("SuccessNodeID").Names("l_EventNode"), self.successNodeID);
    // Only a negative number means no second node. Here 0 counts as an ID, while the choice slots
    // of l_EventNode use 0 for empty, so the two tests can't be swapped.
    visit(TableColumn("SuccessNodeID2").Names("l_EventNode", TableColumn::NoRow::Negative), self.successNodeID2);
    visit(TableColumn("HideSuccess").Percent(), self.hideSuccess);
    visit(TableColumn("HideSuccessLuckRatio").Percent(), self.hideSuccessLuckRatio);
    visit(TableColumn("FailureNodeID").Names("l_EventNode", TableColumn::NoRow::Negative), self.failureNodeID);
    visit(TableColumn("FailureNodeID2").Names("l_EventNode", TableColumn::NoRow::Negative), self.failureNodeID2);
    visit(TableColumn("HideFailure").Percent(), self.hideFailure);
    visit(TableColumn("HideFailureLuckRatio").Percent(), self.hideFailureLuckRatio);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t choiceTitleLID = 0;
  e_ConditionType choiceConditionType1{};
  std::int32_t choiceConditionValue1 = 0;
  e_ConditionType choiceConditionType2{};
  std::int32_t choiceConditionValue2 = 0;
  std::int32_t choiceTextLogLID = 0;
  e_ChoiceType choiceType{};
  std::int32_t choiceTypeValue = 0;
  e_EffectType choiceTypeStat1{};
  e_EffectType choiceTypeStat2{};
  std::int32_t delayResult = 0;
  std::int32_t successNodeID = 0;
  // Starts at 0, which is not the negative mark for "no node"; a row built without reading the
  // table doesn't count as having no second node.
  std::int32_t successNodeID2 = 0;
  std::int32_t hideSuccess = 0;
  std::int32_t hideSuccessLuckRatio = 0;
  std::int32_t failureNodeID = 0;
  std::int32_t failureNodeID2 = 0;
  std::int32_t hideFailure = 0;
  std::int32_t hideFailureLuckRatio = 0;
};

}  // namespace tidebook
