/*
 * Puts the tables shipped with the application into the local store and loads the game's rows from
 * there. Copy_RresourceTable does the copying, once per application version, and belongs before
 * Load_Table. Load_Table reads the local table of tables and runs the loading entry of each table
 * it names, falling back to the shipped text when a local copy fails. Problems with single tables
 * are collected in copy_failures_ and failures_, while a missing table of tables is thrown.
 */
#include "tables/l_TableLoader.h"

#include <exception>
#include <utility>

#include "platform/AtomicFileSet.h"
#include "platform/DeviceSettings.h"
#include "platform/PlatformLog.h"
#include "platform/ResourceFiles.h"
#include "tables/TableError.h"
#include "tables/TableInfoText.h"

namespace tidebook {

l_TableLoader::l_TableLoader(TableFileStore& store, PreferenceStore* preferences,
                             std::vector<l_TableLoaderHelper::Entry> entries)
    : store_(store), preferences_(preferences), entries_(std::move(entries)) {}

// The current store is looked up on each call when none was given, not fixed at construction.
PreferenceStore& l_TableLoader::Preferences() const {
  return preferences_ ? *preferences_ : PreferenceStore::Current();
}

void l_TableLoader::Copy_RresourceTable() {
  // The version is part of the preference name, so an updated application finds no mark and copies
  // its tables again.
  const std::string preference = kCopyPreference + DeviceSettings::Instance().ApplicationVersion();
  PreferenceStore& preferences = Preferences();
  if (preferences.GetInt(preference) == 1) return;
  copy_failures_.clear();
  // The copies reach the disk together, with one sync for the set.
  AtomicFileSet copies;
  const std::optional<std::string> table_info = CopyResource(kTableInfo);
  bool complete = table_info.has_value();
  if (table_info) {
    for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
      // CopyResource stands left of the && on purpose: the other way round, the first failure
      // would short-circuit the calls and leave the remaining tables uncopied.
      complete = CopyResource(line.table_name).has_value() && complete;
    }
  }
  try {
    copies.Commit();
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("the table copies could not be put in place, the old ones stay: ") + failure.what());
    complete = false;
  }
  // Marked only once every table is in place: a copy cut short (a full disk) is tried again at
  // the next start instead of leaving the game without tables for good.
  if (complete) preferences.SetInt(preference, 1);
}

// Returns the shipped text once it is saved, which lets the caller read the table names from it. A
// missing resource and a failed write both give nullopt and an entry in copy_failures_.
std::optional<std::string> l_TableLoader::CopyResource(const std::string& table_name) {
  const std::string resource = kResourceFolder + table_name;
  const std::optional<std::string> text = ResourceFiles::LoadText(resource);
  TableLoadFailure failure{table_name, resource, 0, "the application's resources have no such table"};
  if (text) {
    try {
      store_.SaveFile(*text, table_name);
      return text;
    } catch (const std::exception& error) {
      failure.message = std::string("the local copy could not be written: ") + error.what();
    }
  }
  PlatformLog::Error("table " + table_name + " not copied, its local copy stays: " + failure.Describe());
  copy_failures_.push_back(std::move(failure));
  return std::nullopt;
}

// Starts a fresh failure list and loads everything. Tables that fail are only recorded, so a
// normal return does not mean all of them loaded; the list of failures tells.
void l_TableLoader::Load_Table() {
  failures_.clear();
  cacheTableLoaderMethods();
  try {
    ReadTableInfo_from_resources();
  } catch (const TableError& error) {
    failures_.push_back({kTableInfo, error.source(), error.line(), error.message()});
    throw;
  }
}

// Builds the map from table name to loading entry once; later calls return at once. The prefix is
// cut from each entry name to get the table name, so an entry name must be at least as long as the
// prefix. If two entries share a name, the later one wins.
void l_TableLoader::cacheTableLoaderMethods() {
  if (miDic) return;
  miDic.emplace();
  const std::size_t prefix = l_TableLoaderHelper::kEntryPrefix.size();
  for (const l_TableLoaderHelper::Entry& entry : entries_) {
    (*miDic)[entry.name.substr(prefix)] = entry.load;
  }
}

void l_TableLoader::ReadTableInfo_from_resources() {
  std::optional<std::string> table_info;
  try {
    table_info = store_.LoadFile(kTableInfo);
  } catch (const std::exception& error) {
    PlatformLog::Error(std::string("the local table of tables is unreadable: ") + error.what());
  }
  // A list that is absent, unreadable or names no table is replaced by the shipped one, as it
  // would otherwise load nothing without an error.
  if (!table_info || TableInfoText::TableLines(*table_info).empty()) table_info = RestoreFromResources(kTableInfo);
  if (!table_info) throw TableError(kTableInfo, 0, "the local table of tables is missing");
  for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
    LoadTableData_from_resources(line.table_name);
  }
}

// Hands back the shipped text even if saving it failed; nullopt means only that the resources lack
// the table.
std::optional<std::string> l_TableLoader::RestoreFromResources(const std::string& table_name) {
  std::optional<std::string> shipped = ResourceFiles::LoadText(kResourceFolder + table_name);
  if (!shipped) return std::nullopt;
  try {
    store_.SaveFile(*shipped, table_name);
  } catch (const std::exception& error) {
    // The shipped rows still serve this run; the copy is tried again at the next start.
    PlatformLog::Error("the shipped " + table_name + " could not replace its local copy: " + error.what());
  }
  return shipped;
}

// Tries the local copy first, then the shipped text, and records a failure only when both are
// unusable.
void l_TableLoader::LoadTableData_from_resources(const std::string& tableName) {
  cacheTableLoaderMethods();
  const auto entry = miDic->find(tableName);
  // Only a table the game knows is read: the name may come from a downloaded list.
  if (entry == miDic->end()) {
    PlatformLog::Info("table " + tableName + " has no loading entry, skipped");
    return;
  }
  // An empty result means success. The file is read inside the lambda so that an exception from
  // the store is caught by TryLoad too.
  std::optional<TableLoadFailure> failure = TryLoad(entry->second, tableName, [&] { return store_.LoadFile(tableName); });
  if (!failure) return;
  // A local copy that does not decrypt (another save key) or does not parse is replaced by the
  // shipped table, so a bad copy never leaves the game without its rows.
  const std::optional<std::string> shipped = ResourceFiles::LoadText(kResourceFolder + tableName);
  if (shipped && !TryLoad(entry->second, tableName, [&] { return shipped; })) {
    PlatformLog::Warning("table " + tableName + ": the local copy was unusable (" + failure->Describe() +
                         "), the shipped table replaces it");
    // The local copy is overwritten only after the shipped text has loaded, so a shipped table
    // that fails as well does not replace it.
    RestoreFromResources(tableName);
    return;
  }
  PlatformLog::Error("table " + tableName + " not loaded, it keeps its previous rows: " + failure->Describe());
  // The recorded reason is the one from the local copy; why the shipped text failed is not kept.
  failures_.push_back(std::move(*failure));
}

// Runs one loading entry and turns an exception into a failure record, so one bad table does not
// stop the others.
std::optional<TableLoadFailure> l_TableLoader::TryLoad(const l_TableLoaderHelper::LoadEntry& load,
                                                       const std::string& tableName,
                                                       const std::function<std::optional<std::string>()>& text) {
  TableLoadFailure failure{tableName, tableName, 0, {}};
  try {
    load(text());
    return std::nullopt;
  } catch (const TableError& error) {
    failure.source = error.source();
    failure.line = error.line();
    failure.message = error.message();
  } catch (const std::exception& error) {
    failure.message = error.what();
  }
  return failure;
}

}  // namespace tidebook
