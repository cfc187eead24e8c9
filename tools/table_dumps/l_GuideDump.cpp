/*
 * Registers the l_Guide row converter; GuideCategory is written through EnumName but GuideType is
 * not, so just the first is turned into a name here.
 */
#include "tables/l_Guide.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kGuide("l_Guide", TableDumpRegistry::RowsOf<l_Guide>([](const l_Guide& row) {
  return nlohmann::ordered_json{{"Id", row.Id()},
                                {"GuideCategory", EnumName(row.GuideCategory())},
                                {"GuideType", row.GuideType()},
                                {"GuideTypeTitleLID", row.GuideTypeTitleLID()}};
}));

}  // namespace
}  // namespace tidebook
