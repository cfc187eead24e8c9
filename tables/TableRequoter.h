#pragma once

#include <string>
#include <string_view>

namespace tidebook {

// Rewrites a table's text in the form a spreadsheet writes: every cell holding a quote is wrapped
// in quotes with its quotes doubled. The game reads every cell as before; a spreadsheet then
// opens and saves the table without changing a text. Lines without such a cell stay byte for
// byte, line ends included, so the change to a table is only the lines that needed it.
class TableRequoter {
 public:
  static std::string Requote(std::string_view text);
};

}  // namespace tidebook
