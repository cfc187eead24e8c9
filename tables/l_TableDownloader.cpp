#include "tables/l_TableDownloader.h"

#include <charconv>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/RoutineWaits.h"
#include "platform/PlatformLog.h"
#include "tables/TableInfoText.h"

namespace tidebook {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string WithoutByteOrderMarks(std::string text) {
  std::size_t start = 0;
  while (text.compare(start, kByteOrderMark.size(), kByteOrderMark) == 0) start += kByteOrderMark.size();
  std::size_t end = text.size();
  while (end >= start + kByteOrderMark.size() &&
         text.compare(end - kByteOrderMark.size(), kByteOrderMark.size(), kByteOrderMark) == 0) {
    end -= kByteOrderMark.size();
  }
  return text.substr(start, end - start);
}

// A decimal integer, blanks around it allowed (a version file usually ends with a line feed).
std::optional<std::int32_t> ParseVersion(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

const HttpClient::Headers kNoCacheHeaders = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                             {"Pragma", "no-cache"}};

}  // namespace

l_TableDownloader::l_TableDownloader(TableFileStore& store, std::string base_url,
                                     std::set<std::string> loadable_tables, HttpClient::Limits limits)
    : store_(store),
      base_url_(std::move(base_url)),
      loadable_tables_(std::move(loadable_tables)),
      http_(limits) {}

void l_TableDownloader::Fail(std::string reason) {
  if (report_.failure.empty()) report_.failure = std::move(reason);
}

Routine l_TableDownloader::Download_Table(std::function<void()> callback) {
  is_finished_ = false;
  progress_ = 0.0f;
  report_ = TableDownloadReport{};
  const std::string root = base_url_ + "/LIVE/";
  try {
    co_await ReadTableVersion_from_ftp(root);
    if (report_.Completed() && !is_already_downloaded_) {
      co_await ReadTableInfo_from_ftp(root + std::to_string(cur_version_) + "/");
    }
  } catch (const std::exception& failure) {
    Fail(std::string("table download failed: ") + failure.what());
  }
  http_.Release();
  if (!report_.Completed()) {
    PlatformLog::Warning("table download stopped, the local tables stay as they were: " + report_.failure);
  }
  is_finished_ = true;
  progress_ = 1.0f;
  if (callback) callback();
}

Routine l_TableDownloader::ReadTableVersion_from_ftp(std::string path) {
  co_await download_file(path + "version.txt", false);
  const std::optional<std::int32_t> base = ParseVersion(data_);
  if (!base) {
    Fail(data_.empty() ? "version.txt could not be fetched (" + last_error_ + ")"
                       : "version.txt does not hold a version number: " + Quoted(data_));
    co_return;
  }
  cache_version_ = cur_version_ = *base;
  while (cur_version_ < std::numeric_limits<std::int32_t>::max()) {
    const std::int32_t next = cur_version_ + 1;
    co_await download_file(path + "version" + std::to_string(next) + ".txt", false);
    if (data_.empty()) break;
    cur_version_ = next;
  }
  report_.version_found = true;
  const std::optional<std::string> local_version = store_.LoadFile("version");
  is_already_downloaded_ = local_version && *local_version == std::to_string(cur_version_);
}

Routine l_TableDownloader::ReadTableInfo_from_ftp(std::string path) {
  co_await download_file(path + "l_TableInfo.csv", true);
  if (data_.empty()) {
    Fail("l_TableInfo.csv of version " + std::to_string(cur_version_) + " could not be fetched (" +
         (last_error_.empty() ? "empty file" : last_error_) + ")");
    co_return;
  }
  const std::string table_info = data_;
  const std::vector<TableInfoText::TableLine> lines = TableInfoText::TableLines(table_info);
  const std::size_t total = TableInfoText::LineCount(table_info);
  bool names_a_known_table = false;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& name = lines[at].table_name;
    if (!loadable_tables_.contains(name)) {
      report_.refused.push_back(name);
      PlatformLog::Warning("table download: the server names a table the game does not know, not stored: " +
                           Quoted(name));
    } else {
      names_a_known_table = true;
      co_await LoadTableData_from_ftp(path, name);
      if (data_.empty()) {
        Fail(name + ".csv of version " + std::to_string(cur_version_) + " could not be fetched (" +
             (last_error_.empty() ? "empty file" : last_error_) + ")");
        for (std::size_t rest = at + 1; rest < lines.size(); ++rest) {
          if (loadable_tables_.contains(lines[rest].table_name)) report_.skipped.push_back(lines[rest].table_name);
        }
        co_return;
      }
    }
    progress_ = static_cast<float>(lines[at].index + 1) / static_cast<float>(total);
  }
  // A page that is no table of tables (an error page served as 200) must not wipe the list.
  if (!names_a_known_table) {
    Fail("l_TableInfo.csv of version " + std::to_string(cur_version_) + " names no table the game knows");
    co_return;
  }
  store_.SaveFile(table_info, "l_TableInfo");
  store_.SaveFile(std::to_string(cur_version_), "version");
}

Routine l_TableDownloader::LoadTableData_from_ftp(std::string path, std::string tableName) {
  co_await download_file(path + tableName + ".csv", true);
  if (data_.empty()) co_return;
  store_.SaveFile(data_, tableName);
  report_.fetched.push_back(tableName);
}

Routine l_TableDownloader::download_file(std::string path, bool is_cache) {
  data_.clear();
  last_error_.clear();
  // A run stopped half-way may have left its request behind.
  http_.Release();
  http_.Get(path, is_cache ? HttpClient::Headers{} : kNoCacheHeaders);
  while (!http_.Poll()) co_await NextFrame();
  const HttpResponse& response = http_.Response();
  if (response.Succeeded()) {
    data_ = WithoutByteOrderMarks(response.body);
  } else {
    last_error_ = response.error;
  }
  http_.Release();
}

}  // namespace tidebook
