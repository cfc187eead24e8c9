/*
 * Checks the column descriptions of the table catalog against a loaded table set. Each table must
 * have distinct column names and exactly one key column, and a column that refers to another table
 * must name one the catalog can find, whose key is a 32-bit integer. The rows come from the
 * fixture set, loaded by a checker run.
 */
#include "tables/TableCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "support/TableSetFixture.h"
#include "support/ToolRunner.h"
#include "tables/TableChecker.h"

namespace tidebook {
namespace {

TEST(TableCatalog, EveryTableDeclaresOneKeyAndItsReferencesNameKeyedTables) {
  const auto folder = testing_support::FreshTemporaryFolder("table-catalog");
  testing_support::TableSetFixture().Write(folder);
  // This run is also what loads the tables: row_count and visit_rows below read the loaded rows,
  // after the folder is gone.
  ASSERT_TRUE(TableChecker(folder).Run().Clean());
  std::filesystem::remove_all(folder);

  for (const TableCatalog::Table& table : TableCatalog::All()) {
    const std::vector<std::string_view> names = table.column_names();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << table.name;
    ASSERT_GT(table.row_count(), 0u) << table.name;
    table.visit_rows([&](std::size_t, const std::vector<TableCatalog::Cell>& cells) {
      int keys = 0;
      for (const TableCatalog::Cell& cell : cells) {
        keys += cell.column.IsKey() ? 1 : 0;
        // An empty target marks a column that refers to no table.
        if (cell.column.Target().empty()) continue;
        const TableCatalog::Table* target = TableCatalog::Find(cell.column.Target());
        ASSERT_NE(target, nullptr) << table.name << "." << cell.column.Name();
        target->visit_rows([&](std::size_t, const std::vector<TableCatalog::Cell>& target_cells) {
          for (const TableCatalog::Cell& key : target_cells) {
            if (key.column.IsKey()) { EXPECT_TRUE(std::holds_alternative<std::int32_t>(key.value)) << target->name; }
          }
        });
      }
      EXPECT_EQ(keys, 1) << table.name;
    });
  }
}

}  // namespace
}  // namespace tidebook
