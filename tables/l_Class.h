/*
 * Describes a playable class as one table row. It joins the class enum to text numbers, a name
 * pool, a revolt fighter and an ending picture, which the row stores as plain numbers or text and
 * does not resolve itself. Columns gives a visitor each column with its field, in file order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// One row per class: its texts, the name pool its recruits draw from and its revolt fighter.
class l_Class : public TableRows<l_Class> {
 public:
  static constexpr std::string_view TableName = "l_Class";

  // A plain row number, distinct from ClassID, which is the enum value and the column marked as
  // key.
  std::int32_t Id() const { return id; }
  e_ClassType ClassID() const { return classID; }
  std::int32_t ShortStoryLID() const { return shortStoryLID; }
  std::int32_t LongStoryLID() const { return longStoryLID; }
  std::int32_t ClassNameLID() const { return classNameLID; }
  std::int32_t CaptainNameLID() const { return captainNameLID; }
  std::int32_t SailorNamePoolID() const { return sailorNamePoolID; }
  std::int32_t RevoltAI() const { return revoltAI; }
  std::int32_t EndingLID() const { return endingLID; }
  std::int32_t LongStoryEndingLID() const { return longStoryEndingLID; }
  const std::string& EndingImg() const { return endingImg; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id"), self.id);
    // The key mark is on ClassID and not on Id, so rows are identified by class.
    visit(TableColumn("ClassID").Key(), self.classID);
    visit(TableColumn("ShortStoryLID").ShownText(), self.shortStoryLID);
    // LongStoryLID and LongStoryEndingLID are visited without the ShownText mark that the other
    // LID columns of this row have.
    visit(TableColumn("LongStoryLID"), self.longStoryLID);
    visit(TableColumn("ClassNameLID").ShownText(), self.classNameLID);
    visit(TableColumn("CaptainNameLID").ShownText(), self.captainNameLID);
    visit(TableColumn("SailorNamePoolID"), self.sailorNamePoolID);
    visit(TableColumn("RevoltAI"), self.revoltAI);
    visit(TableColumn("EndingLID").ShownText(), self.endingLID);
    visit(TableColumn("LongStoryEndingLID"), self.longStoryEndingLID);
    visit(TableColumn("EndingImg"), self.endingImg);
  }

 private:
  std::int32_t id = 0;
  // Starts at 0 through the braces, as an enum has no default initialiser of its own.
  e_ClassType classID{};
  std::int32_t shortStoryLID = 0;
  std::int32_t longStoryLID = 0;
  std::int32_t classNameLID = 0;
  std::int32_t captainNameLID = 0;
  std::int32_t sailorNamePoolID = 0;
  std::int32_t revoltAI = 0;
  std::int32_t endingLID = 0;
  std::int32_t longStoryEndingLID = 0;
  std::string endingImg;
};

}  // namespace tidebook
