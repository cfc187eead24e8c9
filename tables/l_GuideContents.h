#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/CsvRow.h"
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

  static void SetFieldValues(l_GuideContents& row, const CsvRow& values);

 private:
  std::int32_t id = 0;
  e_GuideCategory guideCategory{};
  std::string iconName;
  std::int32_t contentsTitleLID = 0;
  std::int32_t contentsLID = 0;
};

}  // namespace tidebook
