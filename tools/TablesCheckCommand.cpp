#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "tables/TableChecker.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

std::filesystem::path ResourceRoot() { return BuildSettings::ResourceFolder(); }

int CheckTables(const std::vector<std::string>& arguments) {
  if (arguments.size() > 1) {
    std::fprintf(stderr, "usage: tidebook-tools tables check [DIR]\n");
    return 2;
  }
  const std::filesystem::path folder = arguments.empty() ? ResourceRoot() / "data" / "CsvTable" / "CSVOutput"
                                                         : std::filesystem::path(arguments[0]);
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "tidebook-tools: %s is no folder\n", folder.string().c_str());
    return 2;
  }
  const TableChecker::Report report = TableChecker(folder).Run();
  for (TableProblem problem : report.problems) {
    problem.source = (folder / problem.source).string();
    std::printf("%s\n", problem.Describe().c_str());
  }
  std::printf("%s\n", report.Summary().c_str());
  // A designer's check fails on a hazard too: the next save from a spreadsheet would turn it
  // into a changed text, and a column the game does not read is most often a misspelt one.
  return report.problems.empty() ? 0 : 1;
}

const ToolCommand::Registrar kTablesCheck(
    "tables check",
    "tables check [DIR]  load a table set as the game does and report everything wrong with it", CheckTables);

}  // namespace
}  // namespace tidebook
