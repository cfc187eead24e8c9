#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// Reading the table of tables ("l_TableInfo"): lines split at line feeds, the first line a
// header, every further non-empty line naming one table in its first comma-separated column.
class TableInfoText {
 public:
  struct TableLine {
    std::size_t index = 0;  // position of the line in the text, the header being 0
    std::string table_name;
  };

  static std::vector<TableLine> TableLines(std::string_view text);
  // The number of pieces the text splits into at line feeds (a final line feed adds one).
  static std::size_t LineCount(std::string_view text);
};

}  // namespace tidebook
