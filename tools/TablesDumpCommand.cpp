/*
 * Prints one table as JSON lines. The name selects a TableCatalog entry, the CSV text comes from
 * the given file or the resource folder, the entry loads it, and its visitor then hands over the
 * rows. Loading must come before PrintRows, which gets no text and shows what the load left
 * behind. Wrong arguments or an unknown table give 2, a table that does not load gives 1.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BuildSettings.h"
#include "tables/TableCatalog.h"
#include "tables/TableError.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

std::filesystem::path ResourceRoot() { return BuildSettings::ResourceFolder(); }

std::string ReadWholeFile(const std::filesystem::path& path) {
  // Binary mode keeps the line endings as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string KnownTables() {
  // The set puts the names in alphabetical order, whatever order the catalog has.
  std::set<std::string> sorted;
  for (const TableCatalog::Table& table : TableCatalog::All()) sorted.insert(table.name);
  std::string names;
  for (const std::string& name : sorted) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// The rows as the game reads them, in the table's column order; enumerations by name.
void PrintRows(const TableCatalog::Table& table) {
  table.visit_rows([](std::size_t, const std::vector<TableCatalog::Cell>& cells) {
    // ordered_json keeps insertion order; a plain json object would sort its keys and lose the
    // column order.
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    for (const TableCatalog::Cell& cell : cells) {
      // The generic lambda receives whichever type the cell's variant holds, so the JSON type
      // follows the cell's.
      std::visit([&](const auto& value) { row[std::string(cell.column.Name())] = value; }, cell.value);
    }
    std::printf("%s\n", row.dump().c_str());
  });
}

int DumpTable(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2) {
    std::fprintf(stderr, "usage: tidebook-tools tables dump TABLE [FILE]\n");
    return 2;
  }
  const std::string& name = arguments[0];
  const TableCatalog::Table* table = TableCatalog::Find(name);
  if (table == nullptr) {
    std::fprintf(stderr, "tidebook-tools: unknown table %s (known: %s)\n", name.c_str(), KnownTables().c_str());
    return 2;
  }
  std::filesystem::path file = arguments.size() == 2
                                   ? std::filesystem::path(arguments[1])
                                   : ResourceRoot() / "data" / "CsvTable" / "CSVOutput" / (name + ".csv");
  // A read failure is thrown outside the try block below, so it reaches main, which prints it and
  // returns 1.
  std::string csv = ReadWholeFile(file);
  try {
    table->load(csv, file.string());
  } catch (const TableError& error) {
    std::fprintf(stderr, "tidebook-tools: %s\n", error.what());
    return 1;
  }
  PrintRows(*table);
  return 0;
}

const ToolCommand::Registrar kTablesDump(
    "tables dump", "tables dump TABLE [FILE]  print each row of one table as a JSON line", DumpTable);

}  // namespace
}  // namespace tidebook
