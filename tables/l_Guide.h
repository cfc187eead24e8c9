#pragma once

#include <cstdint>
#include <string_view>

#include "tables/CsvRow.h"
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

  static void SetFieldValues(l_Guide& row, const CsvRow& values);

 private:
  std::int32_t id = 0;
  e_GuideCategory guideCategory{};
  std::int32_t guideType = 0;
  std::int32_t guideTypeTitleLID = 0;
};

}  // namespace tidebook
