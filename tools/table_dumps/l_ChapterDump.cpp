/*
 * Registers the dump of l_Chapter, one JSON object for each row.
 */
#include "tables/l_Chapter.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kChapter("l_Chapter", TableDumpRegistry::RowsOf<l_Chapter>([](const l_Chapter& row) {
  // The braces make an object because each inner list is a pair starting with a string; one entry
  // of another shape would turn the whole into an array.
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"ChapterTitleLID", row.ChapterTitleLID()},
      {"ChapterDescLID", row.ChapterDescLID()},
      {"ChapterIcon", row.ChapterIcon()},
      {"ChapterNumber", row.ChapterNumber()},
      {"ChapterLevel", row.ChapterLevel()},
      {"WeatherConditionChangeDay", row.WeatherConditionChangeDay()},
      {"MoraleDecrease", row.MoraleDecrease()},
      {"EventPool1", row.EventPool1()},
      {"EventPool2", row.EventPool2()}};
}));

}  // namespace
}  // namespace tidebook
