#include "tables/l_TableLoaderHelper.h"

#include "tables/TableError.h"
#include "tables/l_Cargo.h"

namespace tidebook {

namespace {

// A missing local copy gives the table no text, which fails like any other bad table.
template <typename Row>
void LoadRows(const std::optional<std::string>& csv) {
  if (!csv) throw TableError(std::string(Row::TableName) + ".csv", 0, "there is no local copy of the table");
  Row::LoadFromCSV(*csv);
}

}  // namespace

// One line per table: the entry's name is built from the class, so the two never disagree.
#define TIDEBOOK_LOADING_ENTRY(table) Entry{"LoadFromCSV_" #table, &LoadRows<table>}

const std::vector<l_TableLoaderHelper::Entry>& l_TableLoaderHelper::Entries() {
  static const std::vector<Entry> entries = {
      TIDEBOOK_LOADING_ENTRY(l_Cargo),
  };
  return entries;
}

#undef TIDEBOOK_LOADING_ENTRY

std::set<std::string> l_TableLoaderHelper::TableNames() {
  std::set<std::string> names;
  for (const Entry& entry : Entries()) names.insert(entry.name.substr(kEntryPrefix.size()));
  return names;
}

}  // namespace tidebook
