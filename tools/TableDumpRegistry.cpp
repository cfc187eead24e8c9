/*
 * Keeps the map from table names to dump functions, which registrars fill during static
 * initialisation. Names are listed in sorted order because std::map keeps its keys sorted.
 */
#include "tools/TableDumpRegistry.h"

#include <utility>

namespace tidebook {

std::map<std::string, TableDumpRegistry::Dump>& TableDumpRegistry::Registry() {
  // Built on the first call, so it exists whichever registrar runs first.
  static std::map<std::string, Dump> registry;
  return registry;
}

TableDumpRegistry::Registrar::Registrar(const std::string& table, Dump dump) {
  // A second registrar for the same table replaces the first.
  Registry()[table] = std::move(dump);
}

const TableDumpRegistry::Dump* TableDumpRegistry::Find(const std::string& table) {
  auto found = Registry().find(table);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> TableDumpRegistry::TableNames() {
  std::vector<std::string> names;
  for (const auto& [name, dump] : Registry()) names.push_back(name);
  return names;
}

}  // namespace tidebook
