#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// A story written through the game's own operations and left untouched, then the real binary
// headless on a tutorial script in the same app data folder.
class TutorialScript : public BookFixture {
 protected:
  void PrepareNewStory(eLanguage language) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    game.CreateStory(0, game.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    game.Set_Language(language);
    game.Save();
    app_.reset();
    ResetManagers();
  }


  // Loads the saved story in this process for a look, then leaves the folder to the binary.
  template <typename Look>
  void WithSavedStory(Look look) {
    BookFixture::SetUp();
    ReachCover();
    const d_Story* story = GameManager::I()->DataController()->cur_story();
    ASSERT_NE(story, nullptr);
    look(*story);
    app_.reset();
    ResetManagers();
  }

  // A fresh folder for a story the script creates itself.
  void StartWithoutStory() {
    app_.reset();
    ResetManagers();
  }
};

// A new player's whole tutorial through the book, from the title's new story to the guide.
// The first recruit waits on the device clock, so the game is closed for that wait and
// continued, as a player may do.
TEST_F(TutorialScript, ANewStoryIsLedThroughTheWholeTutorialWithoutADeadEnd) {
  StartWithoutStory();
  ASSERT_TRUE(RunScript("tutorial_start.txt", "en"));
  PortTimer::TimePoint recruit_due{};
  WithSavedStory([&](const d_Story& story) {
    EXPECT_EQ(story.tutorial_state, eTutorial::Tuto4_4);
    ASSERT_TRUE(story.data_tavern.list_slot.at(0).is_starting);
    recruit_due = story.data_tavern.list_slot.at(0).finish_time;
  });
  std::this_thread::sleep_until(recruit_due + std::chrono::milliseconds(500));
  ASSERT_TRUE(RunScript("tutorial_voyage.txt", "en"));
  WithSavedStory([](const d_Story& story) {
    EXPECT_TRUE(story.tutorial_finished);
    EXPECT_EQ(story.tutorial_state, eTutorial::End);
    EXPECT_FALSE(story.Is_Sailing());
  });
}

TEST_F(TutorialScript, ANewStorysFirstStepsInKorean) {
  StartWithoutStory();
  EXPECT_TRUE(RunScript("tutorial_start.txt", "ko"));
}

class TutorialScriptInBothLanguages : public TutorialScript, public ::testing::WithParamInterface<eLanguage> {};

TEST_P(TutorialScriptInBothLanguages, TheFirstPortStayLeadsFromTheSummaryToTheShipyard) {
  PrepareNewStory(GetParam());
  EXPECT_TRUE(RunScript("tutorial_port.txt", LanguageCode(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScriptInBothLanguages,
                         ::testing::Values(eLanguage::English, eLanguage::Korean), LanguageName);

}  // namespace
}  // namespace tidebook::testing
