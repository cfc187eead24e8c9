#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/TableColumn.h"

namespace tidebook {

// Every table the game loads, with what the loader, the checker and `tables dump` need of its
// row class, all taken from the class's own column list. The one place that names the tables.
class TableCatalog {
 public:
  // A cell as loaded: a number, or a text (an enumeration by its name).
  using CellValue = std::variant<std::int32_t, std::string>;
  struct Cell {
    TableColumn column;
    CellValue value;
  };
  // One loaded row: the line it came from and its cells in column order.
  using RowVisit = std::function<void(std::size_t line, const std::vector<Cell>& cells)>;

  struct Table {
    std::string name;  // "l_Ship"
    // Throws the row class's TableError when the text does not load; an empty source names
    // the text "<name>.csv".
    std::function<void(std::string_view csv, std::string_view source)> load;
    std::function<void()> unload;
    std::function<bool()> loaded;
    std::function<std::size_t()> row_count;
    // The file the rows came from, for problems found in them.
    std::function<std::string()> source;
    std::function<std::vector<std::string_view>()> column_names;
    std::function<void(const RowVisit&)> visit_rows;
  };

  static const std::vector<Table>& All();
  // nullptr for a name that is no table.
  static const Table* Find(std::string_view name);
};

}  // namespace tidebook
