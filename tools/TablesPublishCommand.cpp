/*
 * Parses a command line into two folders, a version and an optional base, and passes them to
 * TablePublisher. Options and folders may be mixed, since whatever is not an option counts as a
 * folder. A malformed command line returns 2 before anything is published, while unknown tables
 * only cause warnings.
 */
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tables/TablePublisher.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

constexpr const char* kUsage = "tables publish SRC_DIR OUT_DIR --version N [--base B]";

// The whole text must be a number that fits an int: 12a stops before the end and gives nullopt, as
// does an empty text. A minus sign is accepted, a leading plus or space is not.
std::optional<int> ParseNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int Usage() {
  std::fprintf(stderr, "usage: tidebook-tools %s\n", kUsage);
  return 2;
}

int PublishTables(const std::vector<std::string>& arguments) {
  std::vector<std::string> folders;
  std::optional<int> version;
  std::optional<int> base;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--version" || argument == "--base") {
      if (i + 1 >= arguments.size()) return Usage();
      // The increment consumes the value, so the loop does not take it for a folder.
      const std::optional<int> number = ParseNumber(arguments[++i]);
      if (!number) {
        std::fprintf(stderr, "tidebook-tools: %s needs a whole number, not \"%s\"\n", argument.c_str(),
                     arguments[i].c_str());
        return 2;
      }
      (argument == "--version" ? version : base) = number;
    } else {
      folders.push_back(argument);
    }
  }
  // With both folders given, a misspelt option makes a third entry and is caught here.
  if (folders.size() != 2 || !version) return Usage();

  const TablePublisher::Result result = TablePublisher::Publish(folders[0], folders[1], *version, base.value_or(*version));
  std::printf("published version %d (base %d): %zu tables to %s/LIVE/%d/\n", *version, base.value_or(*version),
              result.tables.size(), folders[1].c_str(), *version);
  for (const std::string& name : result.unknown) {
    std::printf("warning: %s has no loading entry in this game; its downloaders will refuse it\n", name.c_str());
  }
  return 0;
}

const ToolCommand::Registrar kPublish("tables publish", kUsage, PublishTables);

}  // namespace
}  // namespace tidebook
