#pragma once

#include <cstddef>
#include <filesystem>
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

    bool Clean() const { return problems.empty(); }
    // One line: the rows of each table and the number of problems.
    std::string Summary() const;
  };

  explicit TableChecker(std::filesystem::path folder,
                        std::vector<l_TableLoaderHelper::Entry> entries = l_TableLoaderHelper::Entries());

  Report Run() const;

 private:
  std::filesystem::path folder_;
  std::vector<l_TableLoaderHelper::Entry> entries_;
};

}  // namespace tidebook
