#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "BookFixture.h"
#include "platform/SettableClock.h"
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
  // The language lives in the system record; it is set first so the story's own names (the
  // captain's, the ships') are in it too.
  void PrepareStory(const std::function<void(DataController&, d_Story&)>& adjust,
                    eLanguage language = eLanguage::English) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    game.Set_Language(language);
    const d_Sailor captain = game.CreateCaptain(*l_Sailor::GetBaseSailorList().front());
    game.CreateStory(0, captain);
    game.FinishTutorial();
    d_Story& story = *game.cur_story();
    game.FirstIntoStory();
    adjust(game, story);
    game.Save();
    app_.reset();
    ResetManagers();
  }


  // Starts the game again on the same app data folder and reads back what the script left.
  d_Story& ReloadStory() {
    app_.reset();
    SetUp();
    ReachCover();
    return *GameManager::I()->DataController()->cur_story();
  }
};

// The same port script and checks in English and in Korean.
class PortScriptInBothLanguages : public PortScript, public ::testing::WithParamInterface<eLanguage> {
 protected:
  void PrepareStory(const std::function<void(DataController&, d_Story&)>& adjust) {
    PortScript::PrepareStory(adjust, GetParam());
  }
  ::testing::AssertionResult RunScript(const std::string& script) const {
    return PortScript::RunScript(script, LanguageCode(GetParam()));
  }
};

// Runs a step as if it had happened some seconds ago on the device clock, so a timer it
// starts is that far along when the script runs.
void SecondsAgo(int seconds, const std::function<void()>& step) {
  SettableClock clock(std::chrono::system_clock::now() - std::chrono::seconds(seconds));
  Clock::SetCurrent(&clock);
  step();
  Clock::SetCurrent(nullptr);
}

std::int32_t AddSailorWith(DataController& game, d_Story& story, std::int32_t condition_id) {
  const std::int32_t uid = story.sailor_last_id++;
  d_Sailor sailor = game.CreateSailor(uid);
  sailor.AddItem(DataController::CreateItem(*l_ItemBuff::First([condition_id](const l_ItemBuff& row) {
    return row.Id() == condition_id;
  })));
  story.AddCrew(std::move(sailor));
  return uid;
}

constexpr std::int32_t kScurvy = 1;        // 60 gold, 600 seconds
constexpr std::int32_t kCutlassGash = 5;  // 40 gold, 300 seconds

TEST_P(PortScriptInBothLanguages, RecruitsTheFirstSailorWaitsForItAndTakesHimIntoTheCrew) {
  PrepareStory([](DataController&, d_Story&) {});
  EXPECT_TRUE(RunScript("port_tavern.txt"));
}

TEST_F(PortScript, PricesThatCannotBePaidDoNothing) {
  PrepareStory([](DataController& game, d_Story& story) {
    story.data_wallet.gold = 10;
    story.data_tavern.first_recruited = false;
    game.UnlockShip(0);
    story.AddCrew(game.CreateSailor(story.sailor_last_id++));
    story.AddCrew(game.CreateSailor(story.sailor_last_id++));
  });
  EXPECT_TRUE(RunScript("port_poor.txt", "en"));
}

TEST_F(PortScript, ACaptainLeftWithoutHandsRecruitsForHisLastCoins) {
  PrepareStory([](DataController& game, d_Story& story) {
    story.data_wallet.gold = 10;
    story.data_tavern.first_recruited = false;
    game.UnlockShip(0);
  });
  EXPECT_TRUE(RunScript("port_stranded.txt", "en"));
}

TEST_F(PortScript, TheOptionButtonOpensTheSettingsWhenTheTutorialPointsAtIt) {
  PrepareStory([](DataController&, d_Story& story) {
    story.tutorial_finished = false;
    story.tutorial_state = eTutorial::Tuto8_2;
  });
  ASSERT_TRUE(RunScript("port_option.txt", "en"));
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
  ASSERT_TRUE(RunScript("captain_sells.txt", "en"));
  const d_Story& story = ReloadStory();
  EXPECT_TRUE(story.data_captain.list_item.empty());
  EXPECT_EQ(story.data_wallet.gold, gold + price);
}

// The sloop takes the captain and two: one sailor aboard, one ashore, and a third in the
// clinic who may not sail.
struct Voyage {
  std::int32_t aboard = 0;
  std::int32_t ashore = 0;
};

Voyage PrepareVoyage(DataController& game, d_Story& story) {
  game.UnlockShip(0);
  game.ReadyShip(0);
  Voyage crew;
  crew.aboard = story.sailor_last_id++;
  story.AddCrew(game.CreateSailor(crew.aboard));
  crew.ashore = story.sailor_last_id++;
  story.AddCrew(game.CreateSailor(crew.ashore));
  game.OnBoardSailor(crew.aboard);
  const std::int32_t patient = AddSailorWith(game, story, kScurvy);
  game.UnlockClinicCure(0);
  game.RegisterClinicCure(0, patient);
  game.StartClinicCure(0);
  return crew;
}

TEST_P(PortScriptInBothLanguages, TheQuayPreparesTheCrewAndSailsOnToTheChapters) {
  Voyage crew;
  PrepareStory([&crew](DataController& game, d_Story& story) { crew = PrepareVoyage(game, story); });
  ASSERT_TRUE(RunScript("port_sail.txt"));
  const d_Story& story = ReloadStory();
  EXPECT_EQ(story.list_ship_crew_id, (std::vector<std::int32_t>{crew.aboard, crew.ashore}));
}

void PrepareScreens(DataController& game, d_Story& story) {
  story.data_wallet.gold = 1234;
  story.AddCrew(game.CreateSailor(story.sailor_last_id++));
  story.AddCrew(game.CreateSailor(story.sailor_last_id++));
}

TEST_F(PortScript, KoreanChosenInPortRewritesThePage) {
  PrepareStory(PrepareScreens);
  EXPECT_TRUE(RunScript("port_language.txt", "en"));
}

TEST_P(PortScriptInBothLanguages, EveryScreen) {
  PrepareStory(PrepareScreens);
  EXPECT_TRUE(RunScript("port_screens.txt"));
}

TEST_P(PortScriptInBothLanguages, ADragTurnsBetweenTheViewsAndTapsStillWork) {
  PrepareStory(PrepareScreens);
  EXPECT_TRUE(RunScript("port_swipe.txt"));
}

// One patient waits for the first slot; another's cure in the second slot ended while the game
// was closed.
void PrepareClinic(DataController& game, d_Story& story) {
  story.data_wallet.gold = 100000;
  AddSailorWith(game, story, kScurvy);
  const std::int32_t cured = AddSailorWith(game, story, kCutlassGash);
  game.UnlockClinicCure(1);
  game.RegisterClinicCure(1, cured);
  SecondsAgo(1000, [&game] { game.StartClinicCure(1); });
  // The money the script starts with, whatever the preparation cost.
  story.data_wallet.gold = 500;
}

TEST_P(PortScriptInBothLanguages, TheClinicUnlocksCuresWithAdvertsAndConfirmsAFinishedCure) {
  PrepareStory(PrepareClinic);
  ASSERT_TRUE(RunScript("port_clinic.txt"));
  d_Story& story = ReloadStory();
  // Unlocking the first slot (60) and the scurvy cure (60).
  EXPECT_EQ(story.data_wallet.gold, 380);
  ASSERT_EQ(story.list_crew.size(), 2u);
  for (const d_Sailor& sailor : story.list_crew) {
    EXPECT_TRUE(sailor.list_debuff_curable.empty()) << sailor.name;
    EXPECT_EQ(sailor.state, eSailorState::Default) << sailor.name;
  }
  for (const d_ClinicSlot& slot : story.data_clinic.list_slot) EXPECT_FALSE(slot.is_starting);
  EXPECT_FALSE(story.data_clinic.list_slot[0].is_lock);
}

// The sloop waits to be unlocked; the brigantine came home damaged and is two thirds through
// its repair.
void PrepareShipyard(DataController& game, d_Story& story) {
  story.data_wallet.gold = 100000;
  game.UnlockShip(1);
  d_Ship& brigantine = story.list_ship[1];
  brigantine.durability = brigantine.max_durability / 2;
  SecondsAgo(400, [&brigantine] { brigantine.StartRepair(600); });
  // The money the script starts with, whatever the preparation cost.
  story.data_wallet.gold = 2000;
}

// Two downhearted sailors; the second one's cure in the third slot ended while the game was
// closed.
void PrepareMorale(DataController& game, d_Story& story) {
  story.data_wallet.gold = 100000;
  for (int i = 0; i < 2; ++i) {
    d_Sailor sailor = game.CreateSailor(story.sailor_last_id++);
    sailor.cur_morale = 0;
    story.AddCrew(std::move(sailor));
  }
  game.UnlockMoraleCure(1);
  game.UnlockMoraleCure(2);
  game.RegisterMoraleCure(2, story.list_crew[1].uid);
  SecondsAgo(2000, [&game] { game.StartMoraleCure(2); });
  // The money the script starts with, whatever the preparation cost.
  story.data_wallet.gold = 500;
}

TEST_P(PortScriptInBothLanguages, TheTavernRestoresMoraleAndForgetsAChoiceNotStarted) {
  PrepareStory(PrepareMorale);
  ASSERT_TRUE(RunScript("port_morale.txt"));
  const d_Story& story = ReloadStory();
  EXPECT_EQ(story.data_wallet.gold, 485);
  const d_Sailor& cheered = story.list_crew[1];
  EXPECT_GT(cheered.cur_morale, 0);
  // Whoever was first on the list (the captain too may be downhearted) is in the cure now.
  int in_cure = story.data_captain.state == eSailorState::MoraleCure ? 1 : 0;
  for (const d_Sailor& sailor : story.list_crew) in_cure += sailor.state == eSailorState::MoraleCure ? 1 : 0;
  EXPECT_EQ(in_cure, 1);
  EXPECT_TRUE(story.data_tavern.list_slot[1].is_starting);
  EXPECT_EQ(story.data_tavern.list_slot[2].sailor_id, d_PortSlot::kNoSailor);
}

TEST_P(PortScriptInBothLanguages, TheShipyardUnlocksUpgradesReadiesAndFinishesARepairWithAnAdvert) {
  PrepareStory(PrepareShipyard);
  ASSERT_TRUE(RunScript("port_shipyard.txt"));
  d_Story& story = ReloadStory();
  // The sloop's unlock is free, its upgrade to level 2 costs 250.
  EXPECT_EQ(story.data_wallet.gold, 1750);
  EXPECT_FALSE(story.list_ship[0].is_lock);
  EXPECT_EQ(story.list_ship[0].lv, 2);
  EXPECT_EQ(story.select_ship_index, 0);
  EXPECT_EQ(story.list_ship[0].name, "Sea Wren");
  EXPECT_FALSE(story.list_ship[1].Is_Repaired());
}

INSTANTIATE_TEST_SUITE_P(Languages, PortScriptInBothLanguages, ::testing::Values(eLanguage::English, eLanguage::Korean),
                         LanguageName);

}  // namespace
}  // namespace tidebook::testing
