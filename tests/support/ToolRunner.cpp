/*
 * Runs the built binaries as child processes and turns their exit status and output into results a
 * test can assert on. Each command is assembled as one shell line of quoted words behind env,
 * handed to std::system, and its output is redirected to files that are read back once the child
 * has ended. RunTool throws when the binary is missing and deletes its output folder, while
 * RunGameScript reports a missing binary as a failed assertion and leaves its log and folder on
 * disk.
 */
#include "support/ToolRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tidebook::testing_support {
namespace {

// Single quotes keep the shell from interpreting anything inside, but cannot hold a single quote
// themselves. Such a character closes the string, adds an escaped quote and opens it again, so
// it's becomes 'it'\''s'. Empty text becomes '' and still counts as a word.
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

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A binary of the build under test; the folder comes from CTest's environment.
std::filesystem::path BuiltBinary(const std::string& name) {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  // An empty value counts as unset, because it would leave a bare relative name to be looked up in
  // the current directory.
  if (binary_dir == nullptr || *binary_dir == '\0') {
    throw std::runtime_error("TIDEBOOK_TEST_BINARY_DIR is not set: run the tests through ctest");
  }
  return std::filesystem::path(binary_dir) / name;
}

// What the log says about a failure: the script runner's "FILE:LINE: reason" lines, or, when
// the game died before saying one (a sanitizer report, a crash), the log's last lines.
std::string FailureLines(const std::string& log, const std::string& script_file) {
  std::vector<std::string> lines;
  std::istringstream stream(log);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::string reasons;
  for (const std::string& line : lines) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    if (line.rfind(script_file + ":", 0) == 0 || line.rfind("tidebook: ", 0) == 0) reasons += "  " + line + "\n";
  }
  if (!reasons.empty()) return reasons;
  constexpr std::size_t kTailLines = 15;
  std::string tail = "the log ends:\n";
  // The sizes are unsigned, so they are compared before subtracting: 40 lines start at index 25, 6
  // lines at 0.
  for (std::size_t i = lines.size() > kTailLines ? lines.size() - kTailLines : 0; i < lines.size(); ++i) {
    tail += "  " + lines[i] + "\n";
  }
  return tail;
}

}  // namespace

std::filesystem::path FreshTemporaryFolder(const std::string& name) {
  // The process id keeps test processes running in parallel apart. Within one process, a second
  // call with the same name empties the folder the first call returned.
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
  const std::filesystem::path binary = BuiltBinary("tidebook-tools");
  if (!std::filesystem::exists(binary)) throw std::runtime_error("no tool binary at " + binary.string());
  auto folder = FreshTemporaryFolder("tool-run");
  // env takes the leading NAME=value words as assignments and the first other word as the program,
  // so the environment entries must come before the binary.
  std::string command = "env";
  auto add_word = [&command](const std::string& word) {
    command += ' ';
    command += ShellQuoted(word);
  };
  for (const std::string& entry : environment) add_word(entry);
  add_word(binary.string());
  for (const std::string& argument : arguments) add_word(argument);
  // The redirections are appended raw, since add_word would quote them into plain arguments.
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

::testing::AssertionResult RunGameScript(const std::string& script_file, const std::string& home,
                                         const std::string& language, const std::string& log_name,
                                         const std::vector<std::string>& environment,
                                         const std::vector<std::string>& arguments) {
  const std::filesystem::path binary = BuiltBinary("tidebook");
  if (!std::filesystem::exists(binary)) return ::testing::AssertionFailure() << "no game binary at " << binary;
  const std::filesystem::path shots = binary.parent_path() / "test-shots" / language;
  std::filesystem::create_directories(shots);
  const std::filesystem::path log = shots / (language + "-" + log_name + ".log");
  // After the cd, relative paths count from the screenshot folder, so the binary folder has to be
  // absolute for the binary and the log to be found.
  std::string command = "cd " + ShellQuoted(shots.string()) + " && env";
  auto add_word = [&command](const std::string& word) {
    command += ' ';
    command += ShellQuoted(word);
  };
  // These two come before the caller's entries, so an entry with the same name overrides them.
  add_word("TIDEBOOK_HOME=" + home);
  add_word("TIDEBOOK_SYSTEM_LANGUAGE=" + language);
  for (const std::string& entry : environment) add_word(entry);
  add_word(binary.string());
  add_word("--headless");
  for (const std::string& argument : arguments) add_word(argument);
  add_word("--script");
  add_word(script_file);
  command += " >/dev/null 2>" + ShellQuoted(log.string());
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (WIFEXITED(status)) {
    failure << "the game exited with " << WEXITSTATUS(status);
  } else {
    // WTERMSIG means something only when WIFSIGNALED holds; for another status the message shows
    // -1.
    failure << "the game was stopped by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
  }
  // FailureLines looks for script_file exactly as it was passed, so the game has to print the same
  // spelling of the path.
  return failure << " on " << script_file << "\n" << FailureLines(ReadText(log), script_file)
                 << "screenshots: " << shots.string() << "/\nlog: " << log.string();
}

std::string ShippedScript(const std::string& name) {
  return std::string(TIDEBOOK_RESOURCE_DIR) + "/tests/ui/scripts/" + name;
}

}  // namespace tidebook::testing_support
