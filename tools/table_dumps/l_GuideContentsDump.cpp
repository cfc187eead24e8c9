/*
 * Registers the l_GuideContents row converter, which gives GuideCategory as an enum name and the
 * title and contents as their LID values, with no text looked up in another table.
 */
#include "tables/l_GuideContents.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kGuideContents(
    "l_GuideContents", TableDumpRegistry::RowsOf<l_GuideContents>([](const l_GuideContents& row) {
      return nlohmann::ordered_json{{"Id", row.Id()},
                                    {"GuideCategory", EnumName(row.GuideCategory())},
                                    {"IconName", row.IconName()},
                                    {"ContentsTitleLID", row.ContentsTitleLID()},
                                    {"ContentsLID", row.ContentsLID()}};
    }));

}  // namespace
}  // namespace tidebook
