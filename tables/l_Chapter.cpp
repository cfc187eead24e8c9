/*
 * Fills a chapter row from one CSV record. Each value is fetched by column name; the icon is text
 * and the other columns are integers, including the two event pools.
 */
#include "tables/l_Chapter.h"

namespace tidebook {

void l_Chapter::SetFieldValues(l_Chapter& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.chapterTitleLID = values.Int("ChapterTitleLID");
  row.chapterDescLID = values.Int("ChapterDescLID");
  row.chapterIcon = values.Text("ChapterIcon");
  row.chapterNumber = values.Int("ChapterNumber");
  row.chapterLevel = values.Int("ChapterLevel");
  row.weatherConditionChangeDay = values.Int("WeatherConditionChangeDay");
  row.moraleDecrease = values.Int("MoraleDecrease");
  row.eventPool1 = values.Int("EventPool1");
  row.eventPool2 = values.Int("EventPool2");
}

}  // namespace tidebook
