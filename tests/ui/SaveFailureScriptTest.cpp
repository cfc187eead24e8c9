/*
 * Plays a shipped script with the real game binary on an app folder that is full or read-only,
 * then checks that it exits with 0, logs the failed command and leaves saves that still decrypt.
 * SetUp makes the starting folder by playing into a first story in-process; RunSpoiled copies it
 * onto a small mount, spoils it there and runs the binary; the test reads the log and the folder
 * copied back out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BookFixture.h"
#include "rules/DataController.h"
#include "support/ToolRunner.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

namespace fs = std::filesystem;

// Makes one shell word of any text: a quote inside closes the quoted part, adds an escaped quote
// and opens it again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The port script runs on a copy of the app folder mounted as a filesystem of its own, in a
// mount namespace of its own, so the test can fill it or make it read-only; what the game left
// there is copied back out for a look.
class SaveFailureScript : public BookFixture {
 protected:
  void SetUp() override {
    // The probe comes before the base set-up, so a machine that may not unshare mounts skips
    // without starting a game.
    if (std::system("unshare -m true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespace here";
    BookFixture::SetUp();
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    game.CreateStory(0, game.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    game.FinishTutorial();
    game.FirstIntoStory();
    app_.reset();
    ResetManagers();
  }

  // How the folder is spoiled after the copy: "full" or "read-only".
  int RunSpoiled(const std::string& how, const fs::path& left) {
    const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
    if (binary_dir == nullptr) return -1;
    const fs::path shots = fs::path(binary_dir) / "test-shots" / "en";
    fs::create_directories(shots);
    const fs::path mount = testing_support::FreshTemporaryFolder("save-fails-" + how);
    // dd writes until the 8 MB mount has no room and then fails, which "|| true" hides from the
    // script's set -e.
    const std::string spoil = how == "full" ? "dd if=/dev/zero of=\"$M/filler\" bs=4k >/dev/null 2>&1 || true"
                                            : "mount -o remount,ro \"$M\"";
    // With set -e a failed mount or copy ends the shell before the game starts. It is off for the
    // game itself, whose exit code is kept in code while the folder is copied out, and becomes the
    // shell's own. The copy must happen in here, since the mount goes away with its namespace.
    const std::string script =
        "set -e; mount -t tmpfs -o size=8m tmpfs \"$M\"; cp -a \"$H/.\" \"$M/\"; " + spoil +
        "; cd \"$S\"; set +e; env TIDEBOOK_HOME=\"$M\" TIDEBOOK_SYSTEM_LANGUAGE=en \"$B/tidebook\" --headless --seed 7 "
        "--script \"$T\" >/dev/null 2>\"en-save_fails_" + how + ".log\"; code=$?; cp -a \"$M/.\" \"$L/\"; exit $code";
    const std::string command = "M=" + Quoted(mount.string()) + " H=" + Quoted(home_.path()) + " S=" +
                                Quoted(shots.string()) + " B=" + Quoted(binary_dir) + " T=" +
                                Quoted(testing_support::ShippedScript("save_fails.txt")) + " L=" +
                                Quoted(left.string()) + " unshare -m sh -c " + Quoted(script);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Log(const std::string& how) {
    return ReadText(fs::path(std::getenv("TIDEBOOK_TEST_BINARY_DIR")) / "test-shots" / "en" /
                    ("en-save_fails_" + how + ".log"));
  }
};

TEST_F(SaveFailureScript, AFullDiskOrAReadOnlyFolderIsToldAndPlayGoesOn) {
  for (const std::string how : {"full", "read-only"}) {
    SCOPED_TRACE(how);
    const fs::path left = testing_support::FreshTemporaryFolder("save-fails-left-" + how);
    EXPECT_EQ(RunSpoiled(how, left), 0) << Log(how);
    EXPECT_NE(Log(how).find("command UnlockShip failed"), std::string::npos) << Log(how);
    for (const auto& entry : fs::directory_iterator(left / "Save")) {
      const std::string name = entry.path().filename().string();
      // Of the files left, save_story0 would be decrypted, while a name with a dot in it is passed
      // over.
      if (name.rfind("save_", 0) != 0 || name.find('.') != std::string::npos) continue;
      const testing_support::ToolResult decoded = testing_support::RunTool({"save", "decrypt", entry.path().string()});
      EXPECT_EQ(decoded.exit_code, 0) << name << ": " << decoded.err;
    }
  }
}

}  // namespace
}  // namespace tidebook::testing
