#pragma once

#include <cstddef>
#include <string>

namespace tidebook {

// One thing wrong with a table set, at the place a content designer has to fix it.
struct TableProblem {
  // A fault breaks the game's reading; a hazard reads right in the game but is likely a slip:
  // a cell that would change when a spreadsheet opens and saves the table, a column the game
  // does not read.
  enum class Kind { Fault, Hazard };

  std::string source;    // the table's file, "l_Ship.csv"
  std::size_t line = 0;  // 1-based; 0 when it concerns the file as a whole
  std::string message;
  Kind kind = Kind::Fault;

  std::string Describe() const {
    return line == 0 ? source + ": " + message : source + ":" + std::to_string(line) + ": " + message;
  }
};

}  // namespace tidebook
