#include "tables/l_TableLoaderHelper.h"

#include "tables/TableCatalog.h"
#include "tables/TableError.h"

namespace tidebook {

// The entry's name is built from the table's, so the two never disagree. A missing local copy
// gives the table no text, which fails like any other bad table.
const std::vector<l_TableLoaderHelper::Entry>& l_TableLoaderHelper::Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> built;
    for (const TableCatalog::Table& table : TableCatalog::All()) {
      built.push_back({std::string(kEntryPrefix) + table.name,
                       [&table](const std::optional<std::string>& csv) {
                         if (!csv) throw TableError(table.name + ".csv", 0, "there is no local copy of the table");
                         table.load(*csv, {});
                       }});
    }
    return built;
  }();
  return entries;
}

std::set<std::string> l_TableLoaderHelper::TableNames() {
  std::set<std::string> names;
  for (const Entry& entry : Entries()) names.insert(entry.name.substr(kEntryPrefix.size()));
  return names;
}

}  // namespace tidebook
