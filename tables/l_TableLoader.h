#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "tables/TableFileStore.h"
#include "tables/TableLoadFailure.h"
#include "tables/l_TableLoaderHelper.h"

namespace tidebook {

// Copies the shipped tables into the local copies once per application version, and loads
// every table from its local copy into its row class, in the order of the table of tables.
// One broken table never stops the others: it keeps its previous rows, and the fault is
// logged with its file and line and kept in Failures().
class l_TableLoader {
 public:
  static constexpr const char* kResourceFolder = "CsvTable/CSVOutput/";
  static constexpr const char* kTableInfo = "l_TableInfo";
  static constexpr const char* kCopyPreference = "Copy_RresourceTable";

  // Without a preference store the loader uses the one of the current app folder.
  explicit l_TableLoader(TableFileStore& store, PreferenceStore* preferences = nullptr,
                         std::vector<l_TableLoaderHelper::Entry> entries = l_TableLoaderHelper::Entries());

  void Copy_RresourceTable();
  // Throws a TableError when the local table of tables is missing.
  void Load_Table();
  void cacheTableLoaderMethods();
  void ReadTableInfo_from_resources();
  void LoadTableData_from_resources(const std::string& tableName);

  // What went wrong in the last load, and in the last first-start copy.
  const std::vector<TableLoadFailure>& Failures() const { return failures_; }
  const std::vector<TableLoadFailure>& CopyFailures() const { return copy_failures_; }

 private:
  // Copies one shipped table to its local copy; gives its text, or none when it is not shipped.
  std::optional<std::string> CopyResource(const std::string& table_name);
  // Writes the shipped table over its local copy; gives its text, none when it is not shipped.
  std::optional<std::string> RestoreFromResources(const std::string& table_name);
  // Loads one table from text(); gives the fault, none on success.
  static std::optional<TableLoadFailure> TryLoad(const l_TableLoaderHelper::LoadEntry& load,
                                                 const std::string& tableName,
                                                 const std::function<std::optional<std::string>()>& text);
  PreferenceStore& Preferences() const;

  TableFileStore& store_;
  PreferenceStore* preferences_;
  std::vector<l_TableLoaderHelper::Entry> entries_;
  std::optional<std::map<std::string, l_TableLoaderHelper::LoadEntry>> miDic;
  std::vector<TableLoadFailure> failures_;
  std::vector<TableLoadFailure> copy_failures_;
};

}  // namespace tidebook
