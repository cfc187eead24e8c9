/*
 * Checks a table set by loading it for real. Run empties all catalog tables, follows the table of
 * tables line by line, loads each listed file through its entry, and then lets the checks that
 * span tables look at the loaded rows. Files come through read_, so a folder and a set in memory
 * take the same path. What goes wrong with one table becomes a problem in the list, and the run
 * goes on to the next.
 */
#include "tables/TableChecker.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "tables/ColumnRuleCheck.h"
#include "tables/CrewTableCheck.h"
#include "tables/EventGraphCheck.h"
#include "tables/TableCatalog.h"
#include "tables/TableError.h"
#include "tables/TableHeaderCheck.h"
#include "tables/TableInfoText.h"
#include "tables/TableProblemList.h"
#include "tables/TableTextCheck.h"
#include "tables/TextTableCheck.h"
#include "tables/VoyageTableCheck.h"

namespace tidebook {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line ends and stray bytes as they are in the file, so the text checks see
  // them.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A table name from the table of tables becomes a file name in the folder: only a plain name
// may, so a line like "../x" cannot send the checker elsewhere.
bool IsPlainTableName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

// Gives, for example, "l_Pet not loaded, l_Ship 12; 1 problem". The number includes hazards, so it
// can be above zero while Clean is true.
std::string TableChecker::Report::Summary() const {
  std::string summary;
  for (const TableCount& count : counts) {
    if (!summary.empty()) summary += ", ";
    summary += count.table + " " + (count.loaded ? std::to_string(count.rows) : std::string("not loaded"));
  }
  const std::size_t count = problems.size();
  return summary + "; " + std::to_string(count) + (count == 1 ? " problem" : " problems");
}

bool TableChecker::Report::Clean() const {
  return std::none_of(problems.begin(), problems.end(),
                      [](const TableProblem& problem) { return problem.kind == TableProblem::Kind::Fault; });
}

std::vector<TableProblem> TableChecker::Report::Faults() const {
  std::vector<TableProblem> faults;
  for (const TableProblem& problem : problems) {
    if (problem.kind == TableProblem::Kind::Fault) faults.push_back(problem);
  }
  return faults;
}

TableChecker::TableChecker(std::filesystem::path folder, std::vector<l_TableLoaderHelper::Entry> entries)
    : read_([folder = std::move(folder)](const std::string& file_name) { return ReadFile(folder / file_name); }),
      entries_(std::move(entries)) {}

// The lambda owns the set, so the caller's copy need not outlive the checker. Its return type is
// spelled out because the two returns have different types.
TableChecker::TableChecker(FileSet files, std::vector<l_TableLoaderHelper::Entry> entries)
    : read_([files = std::move(files)](const std::string& file_name) -> std::optional<std::string> {
        const auto found = files.find(file_name);
        if (found == files.end()) return std::nullopt;
        return found->second;
      }),
      entries_(std::move(entries)) {}

TableChecker::Report TableChecker::Run() const {
  // Rows are static and outlive a run. Without this, a table left from an earlier load would be
  // counted and checked although this set does not contain it.
  for (const TableCatalog::Table& table : TableCatalog::All()) table.unload();
  TableProblemList problems;

  std::map<std::string, l_TableLoaderHelper::LoadEntry> loaders;
  for (const l_TableLoaderHelper::Entry& entry : entries_) {
    // The prefix is cut off by length without being compared, so each entry's name must begin with
    // it. The map's order later puts the counts in order of name.
    loaders[entry.name.substr(l_TableLoaderHelper::kEntryPrefix.size())] = entry.load;
  }

  const std::optional<std::string> table_info = read_(kTableInfoFile);
  std::set<std::string> listed;
  if (!table_info) {
    problems.Add(kTableInfoFile, 0, "the table of tables is missing, the game loads nothing");
  } else {
    for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
      const std::size_t line_number = line.index + 1;
      const std::string& name = line.table_name;
      auto loader = loaders.find(name);
      if (!IsPlainTableName(name) || loader == loaders.end()) {
        problems.Add(kTableInfoFile, line_number,
                     "\"" + name + "\" is no table the game knows, it is skipped");
        continue;
      }
      // A repeated name is reported but not skipped: its file is read and loaded once more.
      if (!listed.insert(name).second) {
        problems.Add(kTableInfoFile, line_number, name + " is listed twice, the game loads it twice");
      }
      const std::string file_name = name + ".csv";
      const std::optional<std::string> text = read_(file_name);
      if (!text) {
        problems.Add(file_name, 0, "the file is missing, the table stays empty");
        continue;
      }
      // Both text checks come before the load, so their findings are kept when the loader throws,
      // such as a byte order mark that explains a missing column.
      TableHeaderCheck::Run(problems, file_name, *text);
      TableTextCheck::Run(problems, file_name, *text);
      try {
        loader->second(*text);
        const TableCatalog::Table* table = TableCatalog::Find(name);
        if (table != nullptr && table->loaded()) {
          TableHeaderCheck::ReportUnknownColumns(problems, file_name, *text, table->column_names());
          // Every table the game loads is read for something; a header alone leaves it empty.
          if (table->row_count() == 0u) {
            problems.Add(file_name, 1, "the table has no rows, the game needs at least one");
          }
        }
      } catch (const TableError& error) {
        // TableError has to be caught before std::exception, its base, or the exact file and line
        // it carries would be lost.
        problems.Add(error.source(), error.line(), error.message());
      } catch (const std::exception& error) {
        problems.Add(file_name, 0, error.what());
      }
    }
    // A listed table whose file is missing or broken is already in listed, so it is not reported
    // here as well.
    for (const auto& [name, loader] : loaders) {
      if (!listed.contains(name))
        problems.Add(kTableInfoFile, 0, name + " is not listed, the game never loads it");
    }
  }

  // These take no text and work on what the loop above loaded, so they must stay after it.
  ColumnRuleCheck::Run(problems);
  CrewTableCheck::Run(problems);
  VoyageTableCheck::Run(problems);
  EventGraphCheck::Run(problems);
  TextTableCheck::Run(problems);

  Report report;
  report.problems = problems.All();
  std::stable_sort(report.problems.begin(), report.problems.end(),
                   [](const TableProblem& a, const TableProblem& b) {
                     return a.source != b.source ? a.source < b.source : a.line < b.line;
                   });
  for (const auto& [name, loader] : loaders) {
    TableCount count{name, 0, false};
    if (const TableCatalog::Table* table = TableCatalog::Find(name); table != nullptr && table->loaded()) {
      count = {name, table->row_count(), true};
    }
    report.counts.push_back(count);
  }
  return report;
}

}  // namespace tidebook
