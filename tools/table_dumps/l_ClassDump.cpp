/*
 * Registers the dump of l_Class. Id and ClassID are separate columns: ClassID goes through
 * EnumName, while Id and the remaining columns are passed on as their getters return them.
 */
#include "tables/l_Class.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kClass("l_Class", TableDumpRegistry::RowsOf<l_Class>([](const l_Class& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"ClassID", EnumName(row.ClassID())},
      {"ShortStoryLID", row.ShortStoryLID()},
      {"LongStoryLID", row.LongStoryLID()},
      {"ClassNameLID", row.ClassNameLID()},
      {"CaptainNameLID", row.CaptainNameLID()},
      {"SailorNamePoolID", row.SailorNamePoolID()},
      {"RevoltAI", row.RevoltAI()},
      {"EndingLID", row.EndingLID()},
      {"LongStoryEndingLID", row.LongStoryEndingLID()},
      {"EndingImg", row.EndingImg()}};
}));

}  // namespace
}  // namespace tidebook
