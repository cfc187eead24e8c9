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

PreferenceStore& l_TableLoader::Preferences() const {
  return preferences_ ? *preferences_ : PreferenceStore::Current();
}

void l_TableLoader::Copy_RresourceTable() {
  const std::string preference = kCopyPreference + DeviceSettings::Instance().ApplicationVersion();
  PreferenceStore& preferences = Preferences();
  if (preferences.GetInt(preference) == 1) return;
  // Marked before copying, so a copy that brings the game down is not repeated at every start.
  preferences.SetInt(preference, 1);
  copy_failures_.clear();
  // The copies reach the disk together, with one sync for the set.
  AtomicFileSet copies;
  const std::optional<std::string> table_info = CopyResource(kTableInfo);
  if (!table_info) return;
  for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
    CopyResource(line.table_name);
  }
  copies.Commit();
}

std::optional<std::string> l_TableLoader::CopyResource(const std::string& table_name) {
  const std::string resource = kResourceFolder + table_name;
  const std::optional<std::string> text = ResourceFiles::LoadText(resource);
  if (!text) {
    TableLoadFailure failure{table_name, resource, 0, "the application's resources have no such table"};
    PlatformLog::Error("table " + table_name + " not copied, its local copy stays: " + failure.Describe());
    copy_failures_.push_back(std::move(failure));
    return std::nullopt;
  }
  store_.SaveFile(*text, table_name);
  return text;
}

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

void l_TableLoader::cacheTableLoaderMethods() {
  if (miDic) return;
  miDic.emplace();
  const std::size_t prefix = l_TableLoaderHelper::kEntryPrefix.size();
  for (const l_TableLoaderHelper::Entry& entry : entries_) {
    (*miDic)[entry.name.substr(prefix)] = entry.load;
  }
}

void l_TableLoader::ReadTableInfo_from_resources() {
  const std::optional<std::string> table_info = store_.LoadFile(kTableInfo);
  if (!table_info) throw TableError(kTableInfo, 0, "the local table of tables is missing");
  for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
    LoadTableData_from_resources(line.table_name);
  }
}

void l_TableLoader::LoadTableData_from_resources(const std::string& tableName) {
  cacheTableLoaderMethods();
  const auto entry = miDic->find(tableName);
  // Only a table the game knows is read: the name may come from a downloaded list.
  if (entry == miDic->end()) {
    PlatformLog::Info("table " + tableName + " has no loading entry, skipped");
    return;
  }
  TableLoadFailure failure{tableName, tableName, 0, {}};
  try {
    entry->second(store_.LoadFile(tableName));
    return;
  } catch (const TableError& error) {
    failure.source = error.source();
    failure.line = error.line();
    failure.message = error.message();
  } catch (const std::exception& error) {
    failure.message = error.what();
  }
  PlatformLog::Error("table " + tableName + " not loaded, it keeps its previous rows: " + failure.Describe());
  failures_.push_back(std::move(failure));
}

}  // namespace tidebook
