#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tidebook {

// A data error in a table: names the file (or table) and the 1-based line, so a content designer
// can go straight to the cell. Line 0 means the error concerns the table as a whole.
class TableError : public std::runtime_error {
 public:
  TableError(std::string source, std::size_t line, std::string message);

  const std::string& source() const { return source_; }
  std::size_t line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string source_;
  std::size_t line_;
  std::string message_;
};

}  // namespace tidebook
