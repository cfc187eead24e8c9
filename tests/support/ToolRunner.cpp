#include "support/ToolRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tidebook::testing_support {
namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path FreshTemporaryFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / ("tidebook-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

ToolResult RunTool(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  if (binary_dir == nullptr) throw std::runtime_error("TIDEBOOK_TEST_BINARY_DIR is not set");
  auto folder = FreshTemporaryFolder("tool-run");
  std::string command = "env";
  auto add_word = [&command](const std::string& word) {
    command += ' ';
    command += ShellQuoted(word);
  };
  for (const std::string& entry : environment) add_word(entry);
  add_word(std::string(binary_dir) + "/tidebook-tools");
  for (const std::string& argument : arguments) add_word(argument);
  command += " >";
  command += ShellQuoted((folder / "out").string());
  command += " 2>";
  command += ShellQuoted((folder / "err").string());
  int status = std::system(command.c_str());
  ToolResult result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(folder / "out");
  result.err = ReadText(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

int RunGameScript(const std::string& script_file, const std::string& home, const std::string& language,
                  const std::string& log_name, const std::vector<std::string>& environment,
                  const std::vector<std::string>& arguments) {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  if (binary_dir == nullptr) return -1;
  const std::filesystem::path shots = std::filesystem::path(binary_dir) / "test-shots" / language;
  std::filesystem::create_directories(shots);
  std::string command = "cd " + ShellQuoted(shots.string()) + " && env";
  auto add_word = [&command](const std::string& word) {
    command += ' ';
    command += ShellQuoted(word);
  };
  add_word("TIDEBOOK_HOME=" + home);
  add_word("TIDEBOOK_SYSTEM_LANGUAGE=" + language);
  for (const std::string& entry : environment) add_word(entry);
  add_word(std::string(binary_dir) + "/tidebook");
  add_word("--headless");
  for (const std::string& argument : arguments) add_word(argument);
  add_word("--script");
  add_word(script_file);
  command += " >/dev/null 2>" + ShellQuoted(language + "-" + log_name + ".log");
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ShippedScript(const std::string& name) {
  return std::string(TIDEBOOK_RESOURCE_DIR) + "/tests/ui/scripts/" + name;
}

}  // namespace tidebook::testing_support
