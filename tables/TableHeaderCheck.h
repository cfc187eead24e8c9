#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/TableProblemList.h"

namespace tidebook {

// What a spreadsheet export can leave in a header line: a byte order mark stuck to the first
// name, or blanks around a name. The loader compares names exactly, so such a column is missing
// to it; this says why.
class TableHeaderCheck {
 public:
  static void Run(TableProblemList& problems, const std::string& source, std::string_view text);
  // Header names the row class does not declare: columns the game never reads, a misspelling or
  // one left over. For a table that loaded, so a misspelt column is told once, as missing. A
  // hazard, not a fault: a table set made for a later game with a column more still reads.
  static void ReportUnknownColumns(TableProblemList& problems, const std::string& source, std::string_view text,
                                   const std::vector<std::string_view>& declared);
};

}  // namespace tidebook
