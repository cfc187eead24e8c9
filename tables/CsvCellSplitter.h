#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// Splits one line of a table into its cells. Two forms read alike: the tables' own (cells as they
// stand, a comma written "{comma}") and standard CSV quoting as spreadsheets write it, where a
// cell holding a quote or a comma is wrapped in quotes with its quotes doubled. A cell counts as
// quoted when it is wrapped whole (it begins with a quote and its closing quote ends the cell)
// and holds what a spreadsheet quotes: a doubled quote or a comma. Any other cell is taken as it
// stands, so a line of dialogue written "Ahoy!" keeps its quotes.
class CsvCellSplitter {
 public:
  // cells view into line or into owned, which keeps the unquoted texts (cleared first).
  static void Split(std::string_view line, std::vector<std::string_view>& cells, std::deque<std::string>& owned);

  // How one raw cell at the start of text reads.
  struct Cell {
    std::size_t length = 0;  // how much of text the cell takes
    bool wrapped = false;    // begins with a quote whose closing quote ends the cell
    bool quoted = false;     // read as CSV quoting: wrapped, holding a doubled quote or a comma
    std::string unquoted;    // the text of a wrapped cell with its quoting undone
  };
  static Cell Next(std::string_view text);

  // The cell as a spreadsheet writes it: quoted when it holds a quote or a comma.
  static std::string Quote(std::string_view cell);
};

}  // namespace tidebook
