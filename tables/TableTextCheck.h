#pragma once

#include <string>
#include <string_view>

#include "tables/TableProblemList.h"

namespace tidebook {

// Looks at a table's text as it stands in the file, before any row is read: bytes that are no
// UTF-8 (a text would show as garbage), and cells whose reading depends on who reads them (a
// cell that begins with a quote but is no CSV-quoted cell reads as it stands in the game, while
// a spreadsheet strips or moves its quotes).
class TableTextCheck {
 public:
  static void Run(TableProblemList& problems, const std::string& source, std::string_view text);

  // The byte offset of the first invalid UTF-8 sequence in text, or text.size() when it is valid.
  static std::size_t InvalidUtf8At(std::string_view text);
};

}  // namespace tidebook
