#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableProblem.h"
#include "tables/l_TableLoaderHelper.h"

namespace tidebook {

// Loads a folder of table files the way the game loads its local copies (the table of tables
// "l_TableInfo.csv" in order, each table through its loading entry) and then looks for what the
// game would trip over later. It reads the folder only: no table server, no save folder.
// The tables' static rows are replaced, so this is for tools and tests, not a running game.
class TableChecker {
 public:
  static constexpr const char* kTableInfoFile = "l_TableInfo.csv";

  struct TableCount {
    std::string table;
    std::size_t rows = 0;
    bool loaded = false;
  };

  struct Report {
    std::vector<TableProblem> problems;  // by file, then line
    std::vector<TableCount> counts;      // every table with a loading entry, by name

    // No fault: the game reads the set as meant (hazards may remain).
    bool Clean() const;
    // The problems that break the game's reading, hazards left out.
    std::vector<TableProblem> Faults() const;
    // One line: the rows of each table and the number of problems.
    std::string Summary() const;
  };

  // File name ("l_Ship.csv") to its text.
  using FileSet = std::map<std::string, std::string>;

  explicit TableChecker(std::filesystem::path folder,
                        std::vector<l_TableLoaderHelper::Entry> entries = l_TableLoaderHelper::Entries());
  // A set held in memory: a download being checked before it is stored.
  explicit TableChecker(FileSet files,
                        std::vector<l_TableLoaderHelper::Entry> entries = l_TableLoaderHelper::Entries());

  Report Run() const;

 private:
  std::function<std::optional<std::string>(const std::string& file_name)> read_;
  std::vector<l_TableLoaderHelper::Entry> entries_;
};

}  // namespace tidebook
