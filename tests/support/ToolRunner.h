#pragma once

#include <gtest/gtest.h>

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
// set for the child only. Throws std::runtime_error naming the path when the binary is missing.
ToolResult RunTool(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

// Runs the built game headless on a script file, with the app data folder home and a system
// language. Its screenshots land in test-shots/LANGUAGE/ of the build folder and its log beside
// them as LANGUAGE-LOG_NAME.log. Extra "NAME=value" environment entries are set for the game
// only. Succeeds when the game exits with 0; a failure says why: the game's failing line (or the
// end of its log when it died without one) and where the screenshots and the log are.
::testing::AssertionResult RunGameScript(const std::string& script_file, const std::string& home,
                                         const std::string& language, const std::string& log_name,
                                         const std::vector<std::string>& environment = {},
                                         const std::vector<std::string>& arguments = {"--seed", "7"});

// A script shipped with the interface tests: tests/ui/scripts/NAME.
std::string ShippedScript(const std::string& name);

// A fresh empty folder under the system's temporary folder, unique to this process and name.
std::filesystem::path FreshTemporaryFolder(const std::string& name);

void WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tidebook::testing_support
