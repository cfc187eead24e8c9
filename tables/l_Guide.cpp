/*
 * Copies one CSV line into a guide row, using the same column names that Columns lists.
 */
#include "tables/l_Guide.h"

namespace tidebook {

void l_Guide::SetFieldValues(l_Guide& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.guideCategory = values.Enum<e_GuideCategory>("GuideCategory");
  row.guideType = values.Int("GuideType");
  row.guideTypeTitleLID = values.Int("GuideTypeTitleLID");
}

}  // namespace tidebook
