/*
 * Fills a class row from one CSV record by column name. ClassID is read as an e_ClassType,
 * EndingImg as text and the remaining columns as integers.
 */
#include "tables/l_Class.h"

namespace tidebook {

void l_Class::SetFieldValues(l_Class& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.classID = values.Enum<e_ClassType>("ClassID");
  row.shortStoryLID = values.Int("ShortStoryLID");
  row.longStoryLID = values.Int("LongStoryLID");
  row.classNameLID = values.Int("ClassNameLID");
  row.captainNameLID = values.Int("CaptainNameLID");
  row.sailorNamePoolID = values.Int("SailorNamePoolID");
  row.revoltAI = values.Int("RevoltAI");
  row.endingLID = values.Int("EndingLID");
  row.longStoryEndingLID = values.Int("LongStoryEndingLID");
  row.endingImg = values.Text("EndingImg");
}

}  // namespace tidebook
