/*
 * Describes a sea region as one table row that callers can read but not change through its
 * accessors. Columns is the single list joining column names to private fields, and its order is
 * the file's order. A new column therefore needs a field, an accessor and a visit at the right
 * position.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Sea regions: their texts, weather rhythm, daily morale loss and two event pools.
class l_Chapter : public TableRows<l_Chapter> {
 public:
  static constexpr std::string_view TableName = "l_Chapter";

  std::int32_t ID() const { return iD; }
  std::int32_t ChapterTitleLID() const { return chapterTitleLID; }
  std::int32_t ChapterDescLID() const { return chapterDescLID; }
  // Refers to the string inside the row, so copy it if it has to outlive the loaded row.
  const std::string& ChapterIcon() const { return chapterIcon; }
  std::int32_t ChapterNumber() const { return chapterNumber; }
  std::int32_t ChapterLevel() const { return chapterLevel; }
  std::int32_t WeatherConditionChangeDay() const { return weatherConditionChangeDay; }
  std::int32_t MoraleDecrease() const { return moraleDecrease; }
  std::int32_t EventPool1() const { return eventPool1; }
  std::int32_t EventPool2() const { return eventPool2; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    // The title and description columns are marked ShownText; the numbers further down, such as
    // ChapterNumber, carry no mark.
    visit(TableColumn("ChapterTitleLID").ShownText(), self.chapterTitleLID);
    visit(TableColumn("ChapterDescLID").ShownText(), self.chapterDescLID);
    visit(TableColumn("ChapterIcon"), self.chapterIcon);
    visit(TableColumn("ChapterNumber"), self.chapterNumber);
    visit(TableColumn("ChapterLevel"), self.chapterLevel);
    visit(TableColumn("WeatherConditionChangeDay"), self.weatherConditionChangeDay);
    visit(TableColumn("MoraleDecrease"), self.moraleDecrease);
    // The pools are two separate columns, not a list, so a third pool would need its own column
    // and field.
    visit(TableColumn("EventPool1"), self.eventPool1);
    visit(TableColumn("EventPool2"), self.eventPool2);
  }

 private:
  // The zero defaults give a fresh row defined contents before its fields are filled.
  std::int32_t iD = 0;
  std::int32_t chapterTitleLID = 0;
  std::int32_t chapterDescLID = 0;
  std::string chapterIcon;
  std::int32_t chapterNumber = 0;
  std::int32_t chapterLevel = 0;
  std::int32_t weatherConditionChangeDay = 0;
  std::int32_t moraleDecrease = 0;
  std::int32_t eventPool1 = 0;
  std::int32_t eventPool2 = 0;
};

}  // namespace tidebook
