#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidebook::testing {

// Where a shipped table (l_Ship …) lies in the game's own data folder.
std::string ShippedTablePath(std::string_view table);

// The header line of a shipped table (l_Ship …), read from the game's own data folder, so a
// fixture spells its rows and never the columns: a column added to a table changes one place.
const std::string& ShippedHeader(std::string_view table);

// CSV text of a table: its shipped header, then the given rows.
std::string FixtureTable(std::string_view table, const std::vector<std::string>& rows);

}  // namespace tidebook::testing
