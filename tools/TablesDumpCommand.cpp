#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "tables/TableError.h"
#include "tools/TableDumpRegistry.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

std::filesystem::path ResourceRoot() { return BuildSettings::ResourceFolder(); }

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string KnownTables() {
  std::string names;
  for (const std::string& name : TableDumpRegistry::TableNames()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

int DumpTable(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2) {
    std::fprintf(stderr, "usage: tidebook-tools tables dump TABLE [FILE]\n");
    return 2;
  }
  const std::string& table = arguments[0];
  const TableDumpRegistry::Dump* dump = TableDumpRegistry::Find(table);
  if (dump == nullptr) {
    std::fprintf(stderr, "tidebook-tools: unknown table %s (known: %s)\n", table.c_str(), KnownTables().c_str());
    return 2;
  }
  std::filesystem::path file = arguments.size() == 2
                                   ? std::filesystem::path(arguments[1])
                                   : ResourceRoot() / "data" / "CsvTable" / "CSVOutput" / (table + ".csv");
  std::string csv = ReadWholeFile(file);
  try {
    for (const auto& row : (*dump)(csv, file.string())) std::printf("%s\n", row.dump().c_str());
  } catch (const TableError& error) {
    std::fprintf(stderr, "tidebook-tools: %s\n", error.what());
    return 1;
  }
  return 0;
}

const ToolCommand::Registrar kTablesDump(
    "tables dump", "tables dump TABLE [FILE]  print each row of one table as a JSON line", DumpTable);

}  // namespace
}  // namespace tidebook
