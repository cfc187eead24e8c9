/*
 * Drives "save encrypt" and "save decrypt" through a shell and checks exit codes, written files
 * and printed text. Encrypting writes a file named like the input without its extension, unless
 * --out names another, and decrypting prints the JSON. Each test works in its own TempFolder, and
 * RunTools needs TIDEBOOK_TEST_BINARY_DIR to find the program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

using testing::TempFolder;

// The exit code is -1 when the process did not end by a normal exit.
struct Result {
  int exit_code;
  std::string output;
};

// Runs tidebook-tools with the arguments (and an environment prefix); stdout and stderr together.
Result RunTools(const std::string& arguments, const std::string& environment = "") {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  if (!binary_dir) throw std::runtime_error("TIDEBOOK_TEST_BINARY_DIR is not set");
  // The environment text stands before the program so that the shell applies it to this one run;
  // both a NAME=value pair and an "env -u NAME" command work there.
  const std::string command = environment + " '" + binary_dir + "/tidebook-tools' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  // The output is read to its end before this call, so the tool cannot be cut off while still
  // writing. pclose gives a wait status, not an exit code, hence the macros below.
  const int status = pclose(pipe);
  return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

constexpr const char* kSave = R"({"tutorial_finished":true,"cur_story_index":1,"bgm_volume":0.7})";

TEST(SaveCommand, EncryptWritesNextToTheFileAndDecryptPrintsIt) {
  TempFolder folder;
  // The input is spread over indented lines while kSave holds the same object without spaces, so
  // the comparison at the end shows that layout is dropped and key order kept.
  AtomicFile::Write(folder / "save_game.json", "{\n  \"tutorial_finished\": true,\n  \"cur_story_index\": 1,\n"
                                               "  \"bgm_volume\": 0.7\n}\n");
  const Result encrypted = RunTools("save encrypt '" + (folder / "save_game.json") + "'");
  ASSERT_EQ(encrypted.exit_code, 0) << encrypted.output;
  EXPECT_NE(encrypted.output.find(folder / "save_game"), std::string::npos);
  ASSERT_TRUE(AtomicFile::Exists(folder / "save_game"));

  const Result decrypted = RunTools("save decrypt '" + (folder / "save_game") + "'");
  EXPECT_EQ(decrypted.exit_code, 0);
  EXPECT_EQ(decrypted.output, std::string(kSave) + "\n") << "written compact, keys in file order";
}

TEST(SaveCommand, TheSaveKeyComesFromTheEnvironmentWhenSet) {
  TempFolder folder;
  AtomicFile::Write(folder / "in.json", kSave);
  // Forty characters is the exact length the tool accepts, as the run with a short key shows.
  const std::string key = "TIDEBOOK_SAVE_KEY=" + std::string(40, 'q');
  ASSERT_EQ(RunTools("save encrypt '" + (folder / "in.json") + "' --out '" + (folder / "save_story0") + "'", key)
                .exit_code,
            0);
  const Result with_key = RunTools("save decrypt '" + (folder / "save_story0") + "'", key);
  EXPECT_EQ(with_key.output, std::string(kSave) + "\n");

  // Removing the variable, not merely leaving it out, keeps a key set in the developer's own shell
  // from reaching the tool. The wrong key then shows up as bad padding.
  const Result shipped_key = RunTools("save decrypt '" + (folder / "save_story0") + "'", "env -u TIDEBOOK_SAVE_KEY");
  EXPECT_EQ(shipped_key.exit_code, 1);
  EXPECT_NE(shipped_key.output.find("bad padding"), std::string::npos) << shipped_key.output;

  const Result short_key = RunTools("save decrypt '" + (folder / "save_story0") + "'", "TIDEBOOK_SAVE_KEY=short");
  EXPECT_EQ(short_key.exit_code, 1);
  EXPECT_NE(short_key.output.find("save_key must be exactly 40"), std::string::npos) << short_key.output;
}

TEST(SaveCommand, BrokenJsonIsRefusedAndNothingIsWritten) {
  TempFolder folder;
  AtomicFile::Write(folder / "save_game.json", "{\"cur_story_index\":");
  const Result result = RunTools("save encrypt '" + (folder / "save_game.json") + "'");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("not valid JSON"), std::string::npos) << result.output;
  EXPECT_FALSE(AtomicFile::Exists(folder / "save_game"));

  // The default target is the input path without its extension, which here would be the input file
  // itself, so the command must fail.
  AtomicFile::Write(folder / "noextension", kSave);
  EXPECT_EQ(RunTools("save encrypt '" + (folder / "noextension") + "'").exit_code, 1);
}

}  // namespace
}  // namespace tidebook
