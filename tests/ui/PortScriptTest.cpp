#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// Writes a story through the game's own operations, closes the game, then runs the real binary
// headless on a port script in the same app data folder.
class PortScript : public BookFixture {
 protected:
  void PrepareStory(const std::function<void(DataController&, d_Story&)>& adjust) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    const d_Sailor captain = game.CreateCaptain(*l_Sailor::GetBaseSailorList().front());
    game.CreateStory(0, captain);
    game.FinishTutorial();
    d_Story& story = *game.cur_story();
    story.is_first = false;
    adjust(game, story);
    game.Save();
    app_.reset();
    ResetManagers();
  }

  int RunScript(const std::string& script, const std::string& language) {
    const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
    if (!binary_dir) return -1;
    const std::string shots = std::string(binary_dir) + "/test-shots/" + language;
    std::system(("mkdir -p '" + shots + "'").c_str());
    const std::string command = "cd '" + shots + "' && env TIDEBOOK_HOME='" + home_.path() +
                                "' TIDEBOOK_SYSTEM_LANGUAGE=" + language + " '" +
                                binary_dir + "/tidebook' --headless --script '" + TIDEBOOK_RESOURCE_DIR +
                                "/tests/ui/scripts/" + script + "' >/dev/null 2>" + language + "-" + script + ".log";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(PortScript, RecruitsTheFirstSailorWaitsForItAndTakesHimIntoTheCrew) {
  PrepareStory([](DataController&, d_Story&) {});
  EXPECT_EQ(RunScript("port_tavern.txt", "en"), 0);
}

TEST_F(PortScript, PricesThatCannotBePaidDoNothing) {
  PrepareStory([](DataController&, d_Story& story) {
    story.data_wallet.gold = 10;
    story.data_tavern.first_recruited = false;
  });
  EXPECT_EQ(RunScript("port_poor.txt", "en"), 0);
}

TEST_F(PortScript, TheOptionButtonOpensTheSettingsWhenTheTutorialPointsAtIt) {
  PrepareStory([](DataController&, d_Story& story) {
    story.tutorial_finished = false;
    story.tutorial_state = eTutorial::Tuto8_2;
  });
  ASSERT_EQ(RunScript("port_option.txt", "en"), 0);
  SetUp();
  ReachCover();
  const auto& stories = GameManager::I()->DataController()->list_story();
  ASSERT_FALSE(stories.empty());
  EXPECT_EQ(stories.front()->tutorial_state, eTutorial::Tuto8_3);
}

TEST_F(PortScript, TheCaptainSellsAnItemFromHisSheetAndTheGuideOpensATopic) {
  std::int32_t gold = 0;
  std::int32_t price = 0;
  PrepareStory([&](DataController&, d_Story& story) {
    const l_ItemBuff* item = l_ItemBuff::First([](const l_ItemBuff& row) { return row.BuffType() == e_BuffType::Item; });
    ASSERT_NE(item, nullptr);
    story.data_captain.AddItem(DataController::CreateItem(*item));
    gold = story.data_wallet.gold;
    price = story.data_captain.list_item.front().GetCost();
  });
  ASSERT_EQ(RunScript("captain_sells.txt", "en"), 0);
  SetUp();
  ReachCover();
  const auto& stories = GameManager::I()->DataController()->list_story();
  ASSERT_FALSE(stories.empty());
  EXPECT_TRUE(stories.front()->data_captain.list_item.empty());
  EXPECT_EQ(stories.front()->data_wallet.gold, gold + price);
}

// The sloop takes the captain and two: one sailor aboard, one ashore.
void PrepareVoyage(DataController& game, d_Story& story) {
  game.UnlockShip(0);
  game.ReadyShip(0);
  const std::int32_t aboard = story.sailor_last_id++;
  story.AddCrew(game.CreateSailor(aboard));
  story.AddCrew(game.CreateSailor(story.sailor_last_id++));
  game.OnBoardSailor(aboard);
}

TEST_F(PortScript, TheQuayPreparesTheCrewAndSailsOnToTheChapters) {
  PrepareStory(PrepareVoyage);
  EXPECT_EQ(RunScript("port_sail.txt", "en"), 0);
}

TEST_F(PortScript, TheVoyagePreparationInKorean) {
  PrepareStory([](DataController& game, d_Story& story) {
    game.Set_Language(eLanguage::Korean);
    PrepareVoyage(game, story);
  });
  EXPECT_EQ(RunScript("port_sail.txt", "ko"), 0);
}

void PrepareScreens(DataController& game, d_Story& story) {
  story.data_wallet.gold = 1234;
  story.AddCrew(game.CreateSailor(story.sailor_last_id++));
  story.AddCrew(game.CreateSailor(story.sailor_last_id++));
}

TEST_F(PortScript, EveryScreenInEnglish) {
  PrepareStory(PrepareScreens);
  EXPECT_EQ(RunScript("port_screens.txt", "en"), 0);
}

TEST_F(PortScript, EveryScreenInKorean) {
  // The language lives in the system record, which the preparation writes.
  PrepareStory([](DataController& game, d_Story& story) {
    game.Set_Language(eLanguage::Korean);
    PrepareScreens(game, story);
  });
  EXPECT_EQ(RunScript("port_screens.txt", "ko"), 0);
}

}  // namespace
}  // namespace tidebook::testing
