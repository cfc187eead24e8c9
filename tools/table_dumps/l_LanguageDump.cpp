/*
 * Registers the l_Language row converter, which writes the ENG and KOR columns side by side and
 * does not pick one language.
 */
#include "tables/l_Language.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kLanguage("l_Language",
                                             TableDumpRegistry::RowsOf<l_Language>([](const l_Language& row) {
                                               // By default nlohmann's dump() throws on invalid
                                               // UTF-8, so text put in here has to be UTF-8
                                               // already.
                                               return nlohmann::ordered_json{{"Id", row.Id()},
                                                                             {"Code", row.Code()},
                                                                             {"ENG", row.ENG()},
                                                                             {"KOR", row.KOR()},
                                                                             {"Desc", row.Desc()}};
                                             }));

}  // namespace
}  // namespace tidebook
