/*
 * Defines a row whose private fields are read through getters and described once, in Columns. A
 * caller hands Columns a row and a visitor, and the visitor receives each column's description
 * together with a reference to the matching field. Id is marked as the key, and both LID columns
 * are marked as shown text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_GuideCategory.h"

namespace tidebook {

// One page of a guide topic; a duel skill jumps straight to its page by Id.
class l_GuideContents : public TableRows<l_GuideContents> {
 public:
  static constexpr std::string_view TableName = "l_GuideContents";

  std::int32_t Id() const { return id; }
  e_GuideCategory GuideCategory() const { return guideCategory; }
  const std::string& IconName() const { return iconName; }
  std::int32_t ContentsTitleLID() const { return contentsTitleLID; }
  std::int32_t ContentsLID() const { return contentsLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Self is deduced from the argument: a mutable row hands out writable fields, a const row
    // read-only ones.
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("GuideCategory"), self.guideCategory);
    visit(TableColumn("IconName"), self.iconName);
    visit(TableColumn("ContentsTitleLID").ShownText(), self.contentsTitleLID);
    visit(TableColumn("ContentsLID").ShownText(), self.contentsLID);
  }

 private:
  std::int32_t id = 0;
  e_GuideCategory guideCategory{};
  std::string iconName;
  std::int32_t contentsTitleLID = 0;
  std::int32_t contentsLID = 0;
};

}  // namespace tidebook
