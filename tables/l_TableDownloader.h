#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Routine.h"
#include "platform/HttpClient.h"
#include "tables/TableDownloadReport.h"
#include "tables/TableFileStore.h"

namespace tidebook {

// Fetches the newest published table set from the table server into the local copies.
// Download_Table is a per-frame routine; each request is polled once per frame.
//
// The server is outside input, so: only tables with a loading entry are ever written (a name
// never becomes a path by itself); a failed or empty fetch never replaces a stored copy; the
// server's table of tables and the local "version" are written only after every table of the
// set was stored, so an interrupted run is simply repeated next time.
class l_TableDownloader {
 public:
  l_TableDownloader(TableFileStore& store, std::string base_url, std::set<std::string> loadable_tables,
                    HttpClient::Limits limits = {});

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

  TableFileStore& store_;
  std::string base_url_;
  std::set<std::string> loadable_tables_;
  HttpClient http_;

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
