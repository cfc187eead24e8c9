#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include <set>
#include <string>

#include "engine/core/Routine.h"
#include "platform/HttpClient.h"
#include "tables/TableChecker.h"
#include "tables/TableDownloadReport.h"
#include "tables/TableInfoText.h"
#include "tables/TableProblem.h"
#include "tables/TableFileStore.h"

namespace tidebook {

// Fetches the newest published table set from the table server into the local copies.
// Download_Table is a per-frame routine; each request is polled once per frame.
//
// The server is outside input, and a download is one transaction: the whole set is fetched into
// memory first and checked there, and only a set that passes is stored, the tables first, then
// the table of tables, the local "version" last. A list that misses a table the game loads, a
// table that does not pass the check, a version older than the local one, a failed fetch: each
// stops the run before anything is written. A write failing part-way puts every file written back
// as it was. Only tables with a loading entry are ever written (a name never becomes a path).
class l_TableDownloader {
 public:
  // The file set as fetched ("l_TableInfo.csv", "l_Ship.csv", ...) to what is wrong with it.
  using SetCheck = std::function<std::vector<TableProblem>(const TableChecker::FileSet& files)>;

  // More announced versions than this beyond the base is a server answering every path.
  static constexpr std::int32_t kMaxVersionProbes = 100;

  l_TableDownloader(TableFileStore& store, std::string base_url, std::set<std::string> loadable_tables,
                    HttpClient::Limits limits = {}, SetCheck check = {});

  Routine Download_Table(std::function<void()> callback);
  Routine ReadTableVersion_from_ftp(std::string path);
  Routine ReadTableInfo_from_ftp(std::string path);
  Routine LoadTableData_from_ftp(std::string path, std::string tableName);
  Routine download_file(std::string path, bool is_cache);

  bool is_finished() const { return is_finished_; }
  float progress() const { return progress_; }
  bool is_already_downloaded() const { return is_already_downloaded_; }
  std::int32_t cache_version() const { return cache_version_; }
  std::int32_t version() const { return cur_version_; }
  const std::string& data() const { return data_; }
  const TableDownloadReport& report() const { return report_; }

 private:
  void Fail(std::string reason);
  // Fetches every table of the list into staged_; false when one could not be fetched.
  Routine FetchTables(std::string path, std::vector<TableInfoText::TableLine> lines, std::size_t total);
  bool PassesCheck(const std::string& table_info);
  // Stores the staged set, the version last; undoes every write when one fails.
  void Commit(const std::string& table_info);
  std::string VersionText(std::int32_t version) const;
  const std::string* Staged(const std::string& name) const;

  TableFileStore& store_;
  std::string base_url_;
  std::set<std::string> loadable_tables_;
  HttpClient http_;
  SetCheck check_;
  std::vector<std::pair<std::string, std::string>> staged_;  // table name and fetched text, in list order

  bool is_finished_ = false;
  float progress_ = 0.0f;
  bool is_already_downloaded_ = false;
  std::int32_t cache_version_ = 0;
  std::int32_t cur_version_ = 0;
  std::string data_;
  std::string last_error_;
  TableDownloadReport report_;
};

}  // namespace tidebook
