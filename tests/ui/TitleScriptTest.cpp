#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/ToolRunner.h"

namespace tidebook::testing {
namespace {

// Runs the real game binary headless on a shipped script, on the app data folder home, in a
// system language, with extra settings for the game alone.
int RunScript(const std::string& script, const std::string& language, const std::string& home,
              const std::vector<std::string>& settings = {}) {
  return testing_support::RunGameScript(testing_support::ShippedScript(script), home, language, script, settings,
                                        {});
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
  EXPECT_EQ(RunScript("slot_advert.txt", "en", watched.path(), {"TIDEBOOK_ADS_AVAILABLE=true", "TIDEBOOK_ADS_FAIL_CHANCE=0"}), 0);
  TempFolder failed;
  EXPECT_EQ(RunScript("slot_advert_fails.txt", "en", failed.path(), {"TIDEBOOK_ADS_FAIL_CHANCE=100"}), 0);
  TempFolder unavailable;
  EXPECT_EQ(RunScript("slot_advert_fails.txt", "en", unavailable.path(), {"TIDEBOOK_ADS_AVAILABLE=false"}), 0);
}

}  // namespace
}  // namespace tidebook::testing
