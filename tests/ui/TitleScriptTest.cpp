#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace tidebook::testing {
namespace {

// Runs the real game binary headless on a script, on the app data folder home, in a system
// language; the script's pictures land in the build folder under shots/LANGUAGE/.
int RunScript(const std::string& script, const std::string& language, const std::string& home,
              const std::string& settings = "") {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  if (!binary_dir) return -1;
  const std::string shots = std::string(binary_dir) + "/shots/" + language;
  std::filesystem::create_directories(shots);
  const std::string command = "cd '" + shots + "' && env TIDEBOOK_HOME='" + home + "' TIDEBOOK_SYSTEM_LANGUAGE=" +
                              language + " " + settings + " '" + binary_dir + "/tidebook' --headless --script '" +
                              TIDEBOOK_RESOURCE_DIR + "/tests/ui/scripts/" + script + "' >/dev/null 2>script.err";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TitleScript, FirstStartOpensTheBookOntoATitleWithoutAStory) {
  TempFolder home;
  EXPECT_EQ(RunScript("first_start.txt", "en", home.path()), 0);
}

// The whole way to a first story, then a later start that continues it, in both languages.
TEST(TitleScript, ANewStoryIsCreatedSavedAndContinuedAfterARestart) {
  for (const char* language : {"en", "ko"}) {
    SCOPED_TRACE(language);
    TempFolder home;
    ASSERT_EQ(RunScript("new_story.txt", language, home.path()), 0);
    EXPECT_TRUE(std::filesystem::exists(home / "Save/save_game"));
    EXPECT_TRUE(std::filesystem::exists(home / "Save/save_story0"));
    EXPECT_EQ(RunScript("continue.txt", language, home.path()), 0);
  }
}

TEST(TitleScript, TheSettingsPageChangesTheLanguageOfEveryLabelAtOnce) {
  TempFolder home;
  EXPECT_EQ(RunScript("settings.txt", "en", home.path()), 0);
}

TEST(TitleScript, ALockedSlotOpensWithAnAdvertAndStaysLockedWhenTheAdvertFails) {
  TempFolder watched;
  EXPECT_EQ(RunScript("slot_advert.txt", "en", watched.path(), "TIDEBOOK_ADS_AVAILABLE=true TIDEBOOK_ADS_FAIL_CHANCE=0"), 0);
  TempFolder failed;
  EXPECT_EQ(RunScript("slot_advert_fails.txt", "en", failed.path(), "TIDEBOOK_ADS_FAIL_CHANCE=100"), 0);
  TempFolder unavailable;
  EXPECT_EQ(RunScript("slot_advert_fails.txt", "en", unavailable.path(), "TIDEBOOK_ADS_AVAILABLE=false"), 0);
}

}  // namespace
}  // namespace tidebook::testing
