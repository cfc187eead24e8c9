/*
 * Holds one step of an event graph. Play enters at the node an l_Event names, goes through a
 * choice ID to an l_EventChoice row, and from there to the next node by that row's success or
 * failure link, until Is_LastNode is true. Choices and results sit in numbered columns instead of
 * a list, so code that wants them all has to read each slot and skip the empty ones.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Steps of an event graph: texts, up to three choices and up to four results.
class l_EventNode : public TableRows<l_EventNode> {
 public:
  // Used as link target by StartNode in l_Event and by the four node columns of l_EventChoice; a
  // rename must reach them too.
  static constexpr std::string_view TableName = "l_EventNode";

  std::int32_t ID() const { return iD; }
  std::int32_t EventID() const { return eventID; }
  std::int32_t ShortDesc1LID() const { return shortDesc1LID; }
  std::int32_t TextLog1LID() const { return textLog1LID; }
  std::int32_t ShortDesc2LID() const { return shortDesc2LID; }
  std::int32_t TextLog2LID() const { return textLog2LID; }
  std::int32_t EventChoiceID1() const { return eventChoiceID1; }
  std::int32_t EventChoiceID2() const { return eventChoiceID2; }
  std::int32_t EventChoiceID3() const { return eventChoiceID3; }
  std::int32_t EventResultID1() const { return eventResultID1; }
  std::int32_t EventResultID2() const { return eventResultID2; }
  std::int32_t EventResultID3() const { return eventResultID3; }
  std::int32_t EventResultID4() const { return eventResultID4; }
  const std::string& Sound() const { return sound; }

  // No choice in any slot: the event ends here.
  bool Is_LastNode() const;

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("EventID"), self.eventID);
    visit(TableColumn("ShortDesc1LID").ShownText(), self.shortDesc1LID);
    visit(TableColumn("TextLog1LID").ShownText(), self.textLog1LID);
    visit(TableColumn("ShortDesc2LID").ShownText(), self.shortDesc2LID);
    visit(TableColumn("TextLog2LID").ShownText(), self.textLog2LID);
    // Zero marks an empty slot, and slots needn't be filled from the first: with IDs 0, 0 and 12
    // the node still has a choice, and Is_LastNode gives false.
    visit(TableColumn("EventChoiceID1").Names("l_EventChoice", TableColumn::NoRow::Zero), self.eventChoiceID1);
    visit(TableColumn("EventChoiceID2").Names("l_EventChoice", TableColumn::NoRow::Zero), self.eventChoiceID2);
    visit(TableColumn("EventChoiceID3").Names("l_EventChoice", TableColumn::NoRow::Zero), self.eventChoiceID3);
    // Results use the same zero mark but play no part in Is_LastNode, so a final node can still
    // carry results.
    visit(TableColumn("EventResultID1").Names("l_ResultType", TableColumn::NoRow::Zero), self.eventResultID1);
    visit(TableColumn("EventResultID2").Names("l_ResultType", TableColumn::NoRow::Zero), self.eventResultID2);
    visit(TableColumn("EventResultID3").Names("l_ResultType", TableColumn::NoRow::Zero), self.eventResultID3);
    visit(TableColumn("EventResultID4").Names("l_ResultType", TableColumn::NoRow::Zero), self.eventResultID4);
    visit(TableColumn("Sound"), self.sound);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t eventID = 0;
  std::int32_t shortDesc1LID = 0;
  std::int32_t textLog1LID = 0;
  std::int32_t shortDesc2LID = 0;
  std::int32_t textLog2LID = 0;
  // With the three choice IDs at their default 0, a freshly built row already counts as a last
  // node.
  std::int32_t eventChoiceID1 = 0;
  std::int32_t eventChoiceID2 = 0;
  std::int32_t eventChoiceID3 = 0;
  std::int32_t eventResultID1 = 0;
  std::int32_t eventResultID2 = 0;
  std::int32_t eventResultID3 = 0;
  std::int32_t eventResultID4 = 0;
  std::string sound;
};

}  // namespace tidebook
