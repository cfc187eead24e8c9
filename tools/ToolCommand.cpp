/*
 * Holds the command map that registrars fill during static initialisation and main reads
 * afterwards.
 */
#include "tools/ToolCommand.h"

#include <utility>

namespace tidebook {

std::map<std::string, ToolCommand::Entry>& ToolCommand::Registry() {
  // Created on first use, so any registrar can come first.
  static std::map<std::string, Entry> registry;
  return registry;
}

const std::map<std::string, ToolCommand::Entry>& ToolCommand::All() { return Registry(); }

ToolCommand::Registrar::Registrar(const std::string& name, const std::string& usage, Run run) {
  Registry()[name] = Entry{usage, std::move(run)};
}

}  // namespace tidebook
