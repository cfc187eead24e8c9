/*
 * Turns the process arguments into a command lookup and a call. It reads a map that registrars
 * have already filled. The command's return value becomes the exit code; an unknown or absent
 * command gives 2, and a standard exception leaving a command gives 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/Version.h"
#include "tools/ToolCommand.h"

// tidebook-tools GROUP [ACTION] ARGS...: commands are registered as "group action" or "group".
int main(int argc, char** argv) {
  using tidebook::ToolCommand;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto& commands = ToolCommand::All();
  auto print_usage = [&](std::FILE* stream) {
    std::fprintf(stream, "usage: tidebook-tools COMMAND ...\n       tidebook-tools --version | --help\n");
    for (const auto& [name, entry] : commands) std::fprintf(stream, "  %s\n", entry.usage.c_str());
  };
  if (arguments.empty()) {
    print_usage(stderr);
    return 2;
  }
  if (arguments[0] == "--version") {
    std::printf("tidebook-tools %s\n", tidebook::kVersion);
    return 0;
  }
  if (arguments[0] == "--help" || arguments[0] == "-h") {
    print_usage(stdout);
    return 0;
  }
  auto found = commands.end();
  std::size_t consumed = 0;
  // Two-word names go first: "tables dump l_Cargo" runs "tables dump" with l_Cargo alone, while
  // "sounds out" matches no pair and falls back to "sounds" with out as its argument.
  if (arguments.size() >= 2) {
    found = commands.find(arguments[0] + " " + arguments[1]);
    consumed = 2;
  }
  if (found == commands.end()) {
    found = commands.find(arguments[0]);
    consumed = 1;
  }
  if (found == commands.end()) {
    print_usage(stderr);
    return 2;
  }
  try {
    return found->second.run(std::vector<std::string>(arguments.begin() + consumed, arguments.end()));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tidebook-tools: %s\n", failure.what());
    return 1;
  }
}
