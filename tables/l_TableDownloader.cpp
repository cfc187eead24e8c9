/*
 * Brings the local tables up to the server's newest version in stages: find the version, fetch the
 * table list, fetch the tables into memory, check them, store them. Each request goes through
 * download_file, which leaves its result in data_ and last_error_, so a stage must use or copy
 * these before the next request. A stage that cannot go on records a reason with Fail and returns,
 * and its caller looks at report_ before continuing. The store is written only in Commit, the last
 * stage.
 */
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

// Strips repeated marks at both ends. The bound in the second loop keeps it from cutting into what
// the first removed, so a text of nothing but marks comes out empty, which callers treat like a
// failed fetch.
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
  // std::from_chars accepts a minus sign but no plus sign, so "+7" would be refused without this
  // step.
  if (text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "42\n" gives 42, while "42a" stops early and is refused,
  // as is a value beyond 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  for (char& c : shown) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and UTF-8
    // letters would turn into blanks.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

const HttpClient::Headers kNoCacheHeaders = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                             {"Pragma", "no-cache"}};

}  // namespace

l_TableDownloader::l_TableDownloader(TableFileStore& store, std::string base_url,
                                     std::set<std::string> loadable_tables, HttpClient::Limits limits, SetCheck check)
    : store_(store),
      base_url_(std::move(base_url)),
      loadable_tables_(std::move(loadable_tables)),
      http_(limits),
      check_(std::move(check)) {}

std::string l_TableDownloader::VersionText(std::int32_t version) const {
  return "version " + std::to_string(version);
}

// Keeps only the first reason, so a follow-up failure cannot hide the one that stopped the run.
void l_TableDownloader::Fail(std::string reason) {
  if (report_.failure.empty()) report_.failure = std::move(reason);
}

// Runs the stages and turns an exception from them into a recorded failure. The callback is called
// after success, failure and an unchanged version alike, so it has to consult the report; the
// finished flag and progress are already set by then.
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
  // An exception may have left download_file before its own release of the request.
  http_.Release();
  if (!report_.Completed()) {
    PlatformLog::Warning("table download stopped, the local tables stay as they were: " + report_.failure);
  } else if (!is_already_downloaded_) {
    PlatformLog::Info("table download stored " + std::to_string(report_.fetched.size()) + " tables of " +
                      VersionText(cur_version_));
  }
  is_finished_ = true;
  progress_ = 1.0f;
  if (callback) callback();
}

// Finds the newest version by walking upwards from the number in version.txt until a file is
// absent. With base 5 and files for 6 and 7, the request for version8.txt comes back empty, so
// cur_version_ ends at 7 while cache_version_ stays 5. The path is taken by value, as in the other
// routines here, because the coroutine still needs it after it has been suspended.
Routine l_TableDownloader::ReadTableVersion_from_ftp(std::string path) {
  co_await download_file(path + "version.txt", false);
  const std::optional<std::int32_t> base = ParseVersion(data_);
  if (!base) {
    Fail(data_.empty() ? "version.txt could not be fetched (" + last_error_ + ")"
                       : "version.txt does not hold a version number: " + Quoted(data_));
    co_return;
  }
  cache_version_ = cur_version_ = *base;
  // The bound on cur_version_ keeps the addition below from overflowing.
  for (std::int32_t probes = 0; cur_version_ < std::numeric_limits<std::int32_t>::max(); ++probes) {
    if (probes == kMaxVersionProbes) {
      Fail("the server announces more than " + std::to_string(kMaxVersionProbes) + " versions after " +
           std::to_string(*base) + ", which no real table server does");
      co_return;
    }
    const std::int32_t next = cur_version_ + 1;
    co_await download_file(path + "version" + std::to_string(next) + ".txt", false);
    // Only the presence of text counts; the content of these files is not parsed. A failed request
    // ends the walk just like a missing file.
    if (data_.empty()) break;
    cur_version_ = next;
  }
  report_.version_found = true;
  // An unreadable or malformed local version leaves this empty, which counts as having no tables
  // yet: the full set is fetched instead of the run failing.
  std::optional<std::int32_t> local;
  try {
    if (const std::optional<std::string> text = store_.LoadFile("version")) local = ParseVersion(*text);
  } catch (const std::exception& failure) {
    PlatformLog::Warning(std::string("table download: the local version is unreadable: ") + failure.what());
  }
  if (local && cur_version_ < *local) {
    Fail("the server's newest " + VersionText(cur_version_) + " is older than the local " + VersionText(*local));
    co_return;
  }
  is_already_downloaded_ = local && *local == cur_version_;
}

Routine l_TableDownloader::ReadTableInfo_from_ftp(std::string path) {
  co_await download_file(path + "l_TableInfo.csv", true);
  if (data_.empty()) {
    Fail("l_TableInfo.csv of " + VersionText(cur_version_) + " could not be fetched (" +
         (last_error_.empty() ? "empty file" : last_error_) + ")");
    co_return;
  }
  // A copy is needed because the next download_file overwrites data_, and the list is still used
  // for the check and for storing.
  const std::string table_info = data_;
  const std::vector<TableInfoText::TableLine> lines = TableInfoText::TableLines(table_info);
  std::set<std::string> listed;
  for (const TableInfoText::TableLine& line : lines) {
    if (loadable_tables_.contains(line.table_name)) {
      listed.insert(line.table_name);
    } else {
      report_.refused.push_back(line.table_name);
      PlatformLog::Warning("table download: the server names a table the game does not know, not stored: " +
                           Quoted(line.table_name));
    }
  }
  // The list replaces the local one: a table it leaves out would never be loaded again.
  std::string missing;
  for (const std::string& name : loadable_tables_) {
    if (!listed.contains(name)) missing += (missing.empty() ? "" : ", ") + name;
  }
  if (!missing.empty()) {
    Fail("l_TableInfo.csv of " + VersionText(cur_version_) + " does not list " + missing);
    co_return;
  }
  // An earlier run that failed may have left texts here. FetchTables skips names already staged,
  // so they would be mixed into this version's set.
  staged_.clear();
  co_await FetchTables(path, lines, TableInfoText::LineCount(table_info));
  if (!report_.Completed() || !PassesCheck(table_info)) co_return;
  Commit(table_info);
}

// Fetches one table after another and stops at the first that comes back empty. A name listed
// twice is fetched once, because the second time it is already staged.
Routine l_TableDownloader::FetchTables(std::string path, std::vector<TableInfoText::TableLine> lines,
                                       std::size_t total) {
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& name = lines[at].table_name;
    if (loadable_tables_.contains(name) && !Staged(name)) {
      co_await LoadTableData_from_ftp(path, name);
      if (data_.empty()) {
        Fail(name + ".csv of " + VersionText(cur_version_) + " could not be fetched (" +
             (last_error_.empty() ? "empty file" : last_error_) + ")");
        // The known tables after the failed one go into the report as skipped, since they are no
        // longer tried.
        for (std::size_t rest = at + 1; rest < lines.size(); ++rest) {
          if (loadable_tables_.contains(lines[rest].table_name)) report_.skipped.push_back(lines[rest].table_name);
        }
        co_return;
      }
    }
    // Lines that need no fetch advance the progress too. An index of 3 with a total of 10 gives
    // 0.4; the casts avoid an integer division, which would give 0.
    progress_ = static_cast<float>(lines[at].index + 1) / static_cast<float>(total);
  }
}

// Without a check function every set passes. Otherwise each problem is logged, while the failure
// text names the first and counts the others: three problems end in "(and 2 more)".
bool l_TableDownloader::PassesCheck(const std::string& table_info) {
  if (!check_) return true;
  TableChecker::FileSet files;
  files[TableChecker::kTableInfoFile] = table_info;
  for (const auto& [name, text] : staged_) files[name + ".csv"] = text;
  const std::vector<TableProblem> problems = check_(files);
  if (problems.empty()) return true;
  for (const TableProblem& problem : problems) PlatformLog::Warning("table download: " + problem.Describe());
  Fail("the tables of " + VersionText(cur_version_) + " do not pass the table check: " + problems.front().Describe() +
       (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
  return false;
}

void l_TableDownloader::Commit(const std::string& table_info) {
  std::vector<std::string> order;
  for (const auto& [name, text] : staged_) order.push_back(name);
  // The version goes last because the next run compares it with the server's. If writing is cut
  // off earlier, the old number is still stored and the set is fetched again.
  order.push_back("l_TableInfo");
  order.push_back("version");
  const auto text_of = [&](const std::string& name) -> std::string {
    if (name == "l_TableInfo") return table_info;
    if (name == "version") return std::to_string(cur_version_);
    // Staged cannot return null here, as the remaining names in order were taken from staged_.
    return *Staged(name);
  };
  std::map<std::string, std::optional<std::string>> before;
  std::vector<std::string> written;
  try {
    // All old contents are read before the first write, so a failing read ends in the handler with
    // nothing to undo.
    for (const std::string& name : order) before[name] = store_.LoadStored(name);
    for (const std::string& name : order) {
      store_.SaveFile(text_of(name), name);
      written.push_back(name);
    }
  } catch (const std::exception& failure) {
    std::string undo_failure;
    // Undoes the finished writes, newest first. Each restore has its own handler so that one
    // failing does not keep the rest from being put back.
    for (auto name = written.rbegin(); name != written.rend(); ++name) {
      try {
        store_.RestoreStored(before[*name], *name);
      } catch (const std::exception& undo) {
        undo_failure = std::string("; putting back ") + *name + " failed too: " + undo.what();
      }
    }
    Fail("storing the tables of " + VersionText(cur_version_) + " failed (" + failure.what() + ")" +
         (undo_failure.empty() ? "" : undo_failure));
    return;
  }
  for (const std::string& name : order) {
    if (name != "l_TableInfo" && name != "version") report_.fetched.push_back(name);
  }
}

// The pointer refers into staged_ and is valid only until that vector changes.
const std::string* l_TableDownloader::Staged(const std::string& name) const {
  for (const auto& [staged, text] : staged_) {
    if (staged == name) return &text;
  }
  return nullptr;
}

Routine l_TableDownloader::LoadTableData_from_ftp(std::string path, std::string tableName) {
  co_await download_file(path + tableName + ".csv", true);
  if (!data_.empty()) staged_.emplace_back(tableName, data_);
}

// Empty data_ afterwards means a failed request or an empty body; last_error_ tells the two apart.
Routine l_TableDownloader::download_file(std::string path, bool is_cache) {
  data_.clear();
  last_error_.clear();
  // A run stopped half-way may have left its request behind.
  http_.Release();
  // With is_cache the request carries no headers against caching. That suits files in a version's
  // own folder, whose address changes with the version, but not the version files at fixed paths.
  http_.Get(path, is_cache ? HttpClient::Headers{} : kNoCacheHeaders);
  while (!http_.Poll()) co_await NextFrame();
  const HttpResponse& response = http_.Response();
  if (response.Succeeded()) {
    // The body is copied out before the release below ends the use of the response.
    data_ = WithoutByteOrderMarks(response.body);
  } else {
    last_error_ = response.error;
  }
  http_.Release();
}

}  // namespace tidebook
