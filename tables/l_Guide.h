#pragma once

#include <cstdint>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_GuideCategory.h"

namespace tidebook {

// One topic of the in-game guide; GuideType picks the layout of the topic's pages
// (1 and 2: icon, title and text in two page heights; any other value: no icon).
class l_Guide : public TableRows<l_Guide> {
 public:
  static constexpr std::string_view TableName = "l_Guide";

  std::int32_t Id() const { return id; }
  e_GuideCategory GuideCategory() const { return guideCategory; }
  std::int32_t GuideType() const { return guideType; }
  std::int32_t GuideTypeTitleLID() const { return guideTypeTitleLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("GuideCategory"), self.guideCategory);
    visit(TableColumn("GuideType"), self.guideType);
    visit(TableColumn("GuideTypeTitleLID").ShownText(), self.guideTypeTitleLID);
  }

 private:
  std::int32_t id = 0;
  e_GuideCategory guideCategory{};
  std::int32_t guideType = 0;
  std::int32_t guideTypeTitleLID = 0;
};

}  // namespace tidebook
