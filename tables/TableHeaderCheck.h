#pragma once

#include <string>
#include <string_view>

#include "tables/TableProblemList.h"

namespace tidebook {

// What a spreadsheet export can leave in a header line: a byte order mark stuck to the first
// name, or blanks around a name. The loader compares names exactly, so such a column is missing
// to it; this says why.
class TableHeaderCheck {
 public:
  static void Run(TableProblemList& problems, const std::string& source, std::string_view text);
};

}  // namespace tidebook
