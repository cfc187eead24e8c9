/*
 * Builds the what() text of a table error and keeps its parts readable beside it.
 */
#include "tables/TableError.h"

#include <utility>

namespace tidebook {

namespace {

std::string Describe(const std::string& source, std::size_t line, const std::string& message) {
  if (line == 0) return source + ": " + message;
  return source + ":" + std::to_string(line) + ": " + message;
}

}  // namespace

// The base class is initialised first, so Describe reads the strings before they are moved.
TableError::TableError(std::string source, std::size_t line, std::string message)
    : std::runtime_error(Describe(source, line, message)),
      source_(std::move(source)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace tidebook
