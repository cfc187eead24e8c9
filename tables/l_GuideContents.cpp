/*
 * Fills one guide row from a CSV line, finding each cell by column name, so the order of the reads
 * is free.
 */
#include "tables/l_GuideContents.h"

namespace tidebook {

void l_GuideContents::SetFieldValues(l_GuideContents& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.guideCategory = values.Enum<e_GuideCategory>("GuideCategory");
  row.iconName = values.Text("IconName");
  row.contentsTitleLID = values.Int("ContentsTitleLID");
  row.contentsLID = values.Int("ContentsLID");
}

}  // namespace tidebook
