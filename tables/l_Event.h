#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/CsvRow.h"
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

  static void SetFieldValues(l_Event& row, const CsvRow& values);

 private:
  std::int32_t iD = 0;
  std::int32_t eventTitleLID = 0;
  std::int32_t startNode = 0;
  std::string eventIcon;
  std::string eventObject;
};

}  // namespace tidebook
