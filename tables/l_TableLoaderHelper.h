#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// The loading entry of every table: "LoadFromCSV_" + the table name, handing the text of the
// table's file (none when the file is missing) to the row class's own LoadFromCSV.
class l_TableLoaderHelper {
 public:
  using LoadEntry = std::function<void(const std::optional<std::string>& csv)>;

  struct Entry {
    std::string name;  // "LoadFromCSV_l_Ship"
    LoadEntry load;
  };

  static constexpr std::string_view kEntryPrefix = "LoadFromCSV_";

  static const std::vector<Entry>& Entries();
  // The table names that have a loading entry ("l_Ship", ...).
  static std::set<std::string> TableNames();
};

}  // namespace tidebook
