#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidebook::testing_support {

struct ToolResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs the built tidebook-tools (found through TIDEBOOK_TEST_BINARY_DIR) with the arguments and
// captures its exit code and both output streams. Extra "NAME=value" environment entries are
// set for the child only.
ToolResult RunTool(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

// Runs the built game headless on a script file, with the app data folder home and a system
// language. Its screenshots land in test-shots/LANGUAGE/ of the build folder and its log beside
// them as LANGUAGE-LOG_NAME.log. Extra "NAME=value" environment entries are set for the game
// only. Gives the exit code; -1 when the build folder is not known.
int RunGameScript(const std::string& script_file, const std::string& home, const std::string& language,
                  const std::string& log_name, const std::vector<std::string>& environment = {},
                  const std::vector<std::string>& arguments = {"--seed", "7"});

// A script shipped with the interface tests: tests/ui/scripts/NAME.
std::string ShippedScript(const std::string& name);

// A fresh empty folder under the system's temporary folder, unique to this process and name.
std::filesystem::path FreshTemporaryFolder(const std::string& name);

void WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tidebook::testing_support
