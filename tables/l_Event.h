/*
 * Holds an event row, the entry to an event graph. The path runs from an l_EventPool entry's
 * EventID to this row, and from its StartNode to the first l_EventNode.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Events: a title, an icon and the node an event begins with.
class l_Event : public TableRows<l_Event> {
 public:
  static constexpr std::string_view TableName = "l_Event";

  std::int32_t ID() const { return iD; }
  std::int32_t EventTitleLID() const { return eventTitleLID; }
  std::int32_t StartNode() const { return startNode; }
  const std::string& EventIcon() const { return eventIcon; }
  const std::string& EventObject() const { return eventObject; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("EventTitleLID").ShownText(), self.eventTitleLID);
    // Names no value that stands for "no node", unlike the optional links in l_EventChoice, so
    // give each event a real starting node.
    visit(TableColumn("StartNode").Names("l_EventNode"), self.startNode);
    visit(TableColumn("EventIcon"), self.eventIcon);
    visit(TableColumn("EventObject"), self.eventObject);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t eventTitleLID = 0;
  std::int32_t startNode = 0;
  std::string eventIcon;
  std::string eventObject;
};

}  // namespace tidebook
