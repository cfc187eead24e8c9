/*
 * Holds the tips as rows of a key and a text number; the wording itself is not stored here.
 * Columns pairs both columns with their fields for any visitor, in file order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Tips shown between voyage days.
class l_DayMessage : public TableRows<l_DayMessage> {
 public:
  static constexpr std::string_view TableName = "l_DayMessage";

  std::int32_t Id() const { return id; }
  std::int32_t DayMessageLID() const { return dayMessageLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("DayMessageLID").ShownText(), self.dayMessageLID);
  }

 private:
  std::int32_t id = 0;
  std::int32_t dayMessageLID = 0;
};

}  // namespace tidebook
