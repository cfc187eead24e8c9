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
::testing::AssertionResult RunScript(const std::string& script, const std::string& language, const std::string& home,
              const std::vector<std::string>& settings = {}) {
  return testing_support::RunGameScript(testing_support::ShippedScript(script), home, language, script, settings,
                                        {});
}

TEST(TitleScript, FirstStartOpensTheBookOntoATitleWithoutAStory) {
  TempFolder home;
  EXPECT_TRUE(RunScript("first_start.txt", "en", home.path()));
}

// The whole way to a first story, then a later start that continues it, in both languages.
class TitleScriptInBothLanguages : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleScriptInBothLanguages, ANewStoryIsCreatedSavedAndContinuedAfterARestart) {
  TempFolder home;
  ASSERT_TRUE(RunScript("new_story.txt", GetParam(), home.path()));
  EXPECT_TRUE(std::filesystem::exists(home / "Save/save_game"));
  EXPECT_TRUE(std::filesystem::exists(home / "Save/save_story0"));
  EXPECT_TRUE(RunScript("continue.txt", GetParam(), home.path()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleScriptInBothLanguages, ::testing::Values("en", "ko"));

TEST(TitleScript, TheSettingsPageChangesTheLanguageOfEveryLabelAtOnce) {
  TempFolder home;
  EXPECT_TRUE(RunScript("settings.txt", "en", home.path()));
}

TEST(TitleScript, ALockedSlotOpensWithAnAdvertAndStaysLockedWhenTheAdvertFails) {
  TempFolder watched;
  EXPECT_TRUE(RunScript("slot_advert.txt", "en", watched.path(), {"TIDEBOOK_ADS_AVAILABLE=true", "TIDEBOOK_ADS_FAIL_CHANCE=0"}));
  TempFolder failed;
  EXPECT_TRUE(RunScript("slot_advert_fails.txt", "en", failed.path(), {"TIDEBOOK_ADS_FAIL_CHANCE=100"}));
  TempFolder unavailable;
  EXPECT_TRUE(RunScript("slot_advert_fails.txt", "en", unavailable.path(), {"TIDEBOOK_ADS_AVAILABLE=false"}));
}

}  // namespace
}  // namespace tidebook::testing
