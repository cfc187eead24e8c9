/*
 * Passes the text of each .csv file directly inside one folder through TableRequoter and writes
 * back those that come out different, printing their paths and a final count. Subfolders are not
 * entered. An exception on the way ends the run and leaves the files already rewritten in their
 * new form.
 */
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "tables/TableRequoter.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

// Rewrites every table of a folder in place in the form spreadsheets write, each file atomically.
int RequoteTables(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: tidebook-tools tables requote DIR\n");
    return 2;
  }
  const std::filesystem::path folder(arguments[0]);
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "tidebook-tools: %s is no folder\n", folder.string().c_str());
    return 2;
  }
  int changed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The comparison is exact, so a file ending in .CSV is passed over.
    if (entry.path().extension() != ".csv") continue;
    const std::string path = entry.path().string();
    const std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) continue;
    const std::string requoted = TableRequoter::Requote(*text);
    // Skipping equal texts keeps those files' modification times and limits the count to real
    // changes.
    if (requoted == *text) continue;
    AtomicFile::Write(path, requoted);
    std::printf("%s\n", path.c_str());
    ++changed;
  }
  std::printf("%d tables rewritten\n", changed);
  return 0;
}

const ToolCommand::Registrar kTablesRequote(
    "tables requote",
    "tables requote DIR  rewrite a table set so a spreadsheet saves it unchanged (cells with quotes CSV-quoted)",
    RequoteTables);

}  // namespace
}  // namespace tidebook
