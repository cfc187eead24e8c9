/*
 * Holds the cells of the loaded tables against what their columns declare: keys, bounds and target
 * tables. Run visits the rows table by table and adds a problem for a repeated key, a number out
 * of bounds or an id without a row. The ids of a target table are gathered by KeySets on first use
 * and kept for the rest of the run.
 */
#include "tables/ColumnRuleCheck.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "tables/TableCatalog.h"

namespace tidebook {

namespace {

// A key cell is compared as text, so number and text keys can share one map. The variant must hold
// one of the two, or std::get throws.
std::string CellText(const TableCatalog::CellValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

// The ids of a table's key column; none while the table is not loaded.
class KeySets {
 public:
  const std::optional<std::set<std::int32_t>>& Of(std::string_view table_name) {
    // The unset entry goes in before the look-up, so an unknown or unloaded table is remembered as
    // well and not looked up again.
    auto [found, added] = sets_.try_emplace(std::string(table_name));
    if (!added) return found->second;
    const TableCatalog::Table* table = TableCatalog::Find(table_name);
    if (table == nullptr || !table->loaded()) return found->second;
    std::set<std::int32_t>& keys = found->second.emplace();
    table->visit_rows([&keys](std::size_t, const std::vector<TableCatalog::Cell>& cells) {
      for (const TableCatalog::Cell& cell : cells) {
        if (!cell.column.IsKey()) continue;
        // Text keys are passed over, as references are compared as numbers.
        if (const auto* id = std::get_if<std::int32_t>(&cell.value)) keys.insert(*id);
      }
    });
    return found->second;
  }

 private:
  std::map<std::string, std::optional<std::set<std::int32_t>>> sets_;
};

}  // namespace

void ColumnRuleCheck::Run(TableProblemList& problems) {
  KeySets key_sets;
  for (const TableCatalog::Table& table : TableCatalog::All()) {
    if (!table.loaded()) continue;
    const std::string source = table.source();
    // A second row with a key is never found by a first-match look-up, and stops the dictionaries.
    std::map<std::string, std::size_t> first_lines;
    table.visit_rows([&](std::size_t line, const std::vector<TableCatalog::Cell>& cells) {
      for (const TableCatalog::Cell& cell : cells) {
        const TableColumn& column = cell.column;
        const std::string name(column.Name());
        if (column.IsKey()) {
          auto [first, added] = first_lines.emplace(CellText(cell.value), line);
          if (!added) {
            problems.Add(source, line, "duplicate " + name + " " + first->first + " (first on line " +
                                           std::to_string(first->second) + ")");
          }
        }
        const auto* number = std::get_if<std::int32_t>(&cell.value);
        if (number == nullptr) continue;
        // Both ends belong to the range: with bounds 0 to 100, both 0 and 100 pass.
        if (const auto& range = column.Bounds(); range && (*number < range->low || *number > range->high)) {
          problems.Add(source, line, name + " " + std::to_string(*number) + " is outside " +
                                         std::to_string(range->low) + " to " + std::to_string(range->high));
        }
        if (column.Target().empty() || !column.NamesARow(*number)) continue;
        const auto& targets = key_sets.Of(column.Target());
        if (targets && !targets->contains(*number)) {
          problems.Add(source, line, name + " " + std::to_string(*number) + " names no " +
                                         std::string(column.Target()) + " row");
        }
      }
    });
  }
}

}  // namespace tidebook
