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

// A fresh empty folder under the system's temporary folder, unique to this process and name.
std::filesystem::path FreshTemporaryFolder(const std::string& name);

void WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tidebook::testing_support
