#pragma once

#include <cstddef>
#include <string>

namespace tidebook {

// One table that could not be copied or loaded, with the place of the fault.
struct TableLoadFailure {
  std::string table;
  std::string source;     // the file (or resource) the fault is in
  std::size_t line = 0;   // 1-based; 0 when it concerns the file as a whole
  std::string message;

  std::string Describe() const {
    return line == 0 ? source + ": " + message : source + ":" + std::to_string(line) + ": " + message;
  }
};

}  // namespace tidebook
