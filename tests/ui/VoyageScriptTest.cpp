#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "rules/EventCalculator.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Cargo.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// A whole voyage through the real binary, a day per run: each run continues the saved story at
// sea, reads the day's results, sets the rations, ends the day, turns the morning page and opens
// the next day's event. Between runs the event is played to its end through the game's own
// operations, since its views belong to the event popup. Every step leaves a screenshot in
// test-shots/LANGUAGE/ of the test binary folder.
class VoyageScript : public BookFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string language() const { return GetParam(); }

  TempFolder before_home_;

  // Changes the saved story in this process and saves it for the next run of the binary.
  void WithStory(const std::function<void(DataController&, d_Story&)>& change) {
    BookFixture::SetUp();
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    ASSERT_NE(game.cur_story(), nullptr);
    change(game, *game.cur_story());
    game.Save();
    app_.reset();
    ResetManagers();
  }

  // The first story past its tutorial in port, the sloop full: the captain and two sailors.
  void PrepareStory() {
    ReachCover();
    GameUtility::SetSeed(7);
    DataController& game = *GameManager::I()->DataController();
    game.CreateStory(0, game.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    game.FinishTutorial();
    if (language() == "ko") game.Set_Language(eLanguage::Korean);
    d_Story& story = *game.cur_story();
    game.FirstIntoStory();
    game.UnlockShip(0);
    game.ReadyShip(0);
    for (int i = 0; i < 2; ++i) {
      const std::int32_t uid = story.sailor_last_id++;
      story.AddCrew(game.CreateSailor(uid));
      game.OnBoardSailor(uid);
    }
    game.Save();
    app_.reset();
    ResetManagers();
  }

  // Writes the lines as a script and runs it on the saved story.
  ::testing::AssertionResult Run(const std::string& name, const std::vector<std::string>& lines) {
    const std::string script = home_.path() + "/" + name + ".txt";
    {
      std::ofstream out(script);
      for (const std::string& line : lines) out << line << '\n';
    }
    return testing_support::RunGameScript(script, home_.path(), language(), name);
  }


  static std::vector<std::string> ContinueAtSea() {
    return {"frames 5", "tap BookCover", "frames 60", "tap Page_Main/PageRight/Continue", "frames 90", "expect Page_Sail"};
  }

  // Plays the current event to its end or its delay as a player would: the first possible
  // choice, the first allowed sailor, attacks in a duel, the cards in order.
  static void PlayEvent(DataController& game, d_Story& story) {
    // The same outcomes on every run, and a sound hull: this voyage is about the pages, not luck.
    GameUtility::SetSeed(7);
    story.Cur_Ship()->durability = story.Cur_Ship()->max_durability;
    d_Sail& voyage = story.data_sail;
    for (int step = 0; step < 200; ++step) {
      d_Event& event = voyage.cur_event;
      if (event.Is_Empty() || event.Is_Finish() || event.state == eEventState::Delay) return;
      if (voyage.is_finish && event.state != eEventState::LogReward && event.state != eEventState::LogSecond) return;
      switch (event.state) {
        case eEventState::None: game.StartEvent(); break;
        case eEventState::LogReward:
          if (voyage.is_failure) game.EndEvent();
          else if (story.Cur_Ship()->Is_OverCargo()) game.RemoveCargo(story.Cur_Ship()->list_cargo.back()->ID());
          else game.LogSecondEventNode();
          break;
        case eEventState::LogSecond: {
          if (event.list_choice.empty()) {
            game.EndEvent();
            break;
          }
          std::int32_t pick = 0;
          for (std::size_t i = 0; i < event.list_choice.size(); ++i) {
            if (EventCalculator::Calc_ChoiceCondition(event.list_choice[i], story).is_possibility) {
              pick = static_cast<std::int32_t>(i);
              break;
            }
          }
          game.SelectEventChoice(pick);
          game.ConfirmEventChoice();
          break;
        }
        case eEventState::ChoiceSailor: {
          if (event.select_sailor_index >= 0) {
            game.ConfirmSelectSailor();
            break;
          }
          const auto condition = EventCalculator::Calc_ChoiceCondition(event.Cur_Choice(), story);
          for (std::size_t i = 0; i < voyage.list_sailor.size() && event.select_sailor_index < 0; ++i) {
            const d_Sailor* sailor = voyage.list_sailor[i];
            const bool allowed =
                std::find(condition.sailors.begin(), condition.sailors.end(), sailor) != condition.sailors.end();
            if (allowed && sailor->Is_Freedom() && static_cast<std::int32_t>(i) != event.revolt_sailor_index) {
              game.SelectEventSailor(static_cast<std::int32_t>(i));
            }
          }
          if (event.select_sailor_index < 0) game.LogSecondEventNode();
          break;
        }
        case eEventState::Director:
          if (event.Cur_ChoiceType() == e_ChoiceType::Duel || event.Cur_ChoiceType() == e_ChoiceType::RevoltDuel) {
            game.StartEventBattle();
          } else {
            game.StartEventSearch();
          }
          break;
        case eEventState::Ongoing:
          if (event.Cur_ChoiceType() == e_ChoiceType::Dice) {
            game.StartEventDice();
          } else if (event.data_battle) {
            d_Battle& battle = *event.data_battle;
            if (battle.Is_Finished()) game.EndEventBattle();
            else game.ActionEventBattle(battle.Is_Reroll() ? battle.player_behavior : eBattleBehavior::Attack);
          } else if (event.data_search) {
            game.ActionEventSearch(static_cast<std::int32_t>(event.data_search->list_open.size()));
          }
          break;
        case eEventState::Result: game.NextEventNode(); break;
        default: return;
      }
    }
    FAIL() << "event " << voyage.cur_event.tid << " did not end";
  }

  // The day's results when there are any, then the end of the day: a ration raised, the course.
  static void EndTheDay(std::vector<std::string>& lines, const d_Story& story, const std::string& day,
                        const std::string& course) {
    const std::string shot = "shot voyage_" + day + "_";
    lines.push_back(shot + "a_deck.png");
    if (!story.data_sail.list_daily_log.empty()) {
      lines.insert(lines.end(), {"tap Page_Sail/PageRight/ResultButton", "frames 20", "expect Popup_ResultDay/Card/List/Content/Cell0", shot + "b_results.png",
                                 "tap Popup_ResultDay/Card/OK", "frames 20"});
    }
    lines.insert(lines.end(), {"tap Page_Sail/PageRight/NextButton", "frames 20", "expect Popup_FinishDay/Card/Food",
                               shot + "c_rations.png", "tap Popup_FinishDay/Card/Food/Cards/Crew0/Food/Up", "frames 10",
                               shot + "d_rations_raised.png", "tap Popup_FinishDay/Card/Right", "frames 10",
                               "expect Popup_FinishDay/Card/Sailing", shot + "e_course.png"});
    if (course == "home") {
      lines.insert(lines.end(), {"tap Popup_FinishDay/Card/Sailing/TurnHome", "frames 20", shot + "f_turn_home.png",
                                 "tap Popup_Message/Card/OK"});
    } else {
      lines.push_back(course == "go" ? "tap Popup_FinishDay/Card/Go" : "tap Popup_FinishDay/Card/OK");
    }
    lines.insert(lines.end(), {"frames 90", "expect Page_NextDay", shot + "g_morning.png",
                               "tap Page_NextDay/PageRight/Next", "frames 90", "expect Page_Sail"});
  }
};

TEST_P(VoyageScript, AVoyageFromThePortToItsEndAndBack) {
  PrepareStory();
  const std::string shot = "shot voyage_0_";
  // Out of port: the crew, the chapters, the first morning, the deck, the first event.
  ASSERT_TRUE(Run("voyage_out", {"frames 5", "tap BookCover", "frames 60", "tap Page_Main/PageRight/Continue", "frames 70",
                               "tap Page_Port/Views/Port_Main/Quay", "frames 20", shot + "a_sail_popup.png",
                               "tap Popup_Sail/Card/Sail", "frames 90", "expect Page_Chapter", shot + "b_chapter.png",
                               "tap Page_Chapter/PageRight/OK", "frames 90", "expect Page_NextDay",
                               shot + "c_morning.png", "tap Page_NextDay/PageRight/Next", "frames 90",
                               "expect Page_Sail", shot + "d_deck.png", "wait 1", shot + "e_deck_later.png", "wait 9", shot + "e_deck_speech.png",
                               "tap Page_Sail/PageRight/EventButton", "frames 20", "expect Popup_Event",
                               shot + "f_event.png", "tap Popup_Event/Card/Right", "frames 20",
                               shot + "g_event_next.png"}));

  // Two days: out, then turning for home.
  const char* courses[] = {"go", "home"};
  for (int day = 1; day <= 2; ++day) {
    std::vector<std::string> lines = ContinueAtSea();
    WithStory([&](DataController& game, d_Story& story) {
      PlayEvent(game, story);
      game.NextEvent();
      ASSERT_FALSE(story.data_sail.is_finish) << "the voyage ended early on day " << day;
      // Far enough out that the first day homeward does not bring the ship in yet.
      story.data_sail.sail_distance = std::max(story.data_sail.sail_distance, 60);
      EndTheDay(lines, story, std::to_string(day), courses[day - 1]);
    });
    ASSERT_TRUE(Run("voyage_day" + std::to_string(day), lines)) << "day " << day;
    // The next morning's results, then its event.
    lines = ContinueAtSea();
    WithStory([&](DataController&, d_Story& story) {
      const std::string next = "shot voyage_" + std::to_string(day + 1) + "_";
      if (!story.data_sail.list_daily_log.empty()) {
        lines.insert(lines.end(), {"tap Page_Sail/PageRight/ResultButton", "frames 20", "expect Popup_ResultDay/Card/List/Content/Cell0", next + "0_results.png",
                                   "tap Popup_ResultDay/Card/OK", "frames 20"});
      }
      lines.insert(lines.end(), {"tap Page_Sail/PageRight/EventButton", "frames 20", "expect Popup_Event",
                                 next + "0_event.png"});
    });
    ASSERT_TRUE(Run("voyage_event" + std::to_string(day + 1), lines)) << "day " << day + 1;
  }

  // The third day brings the ship home, with gold enough on board to lift the crew by levels.
  std::vector<std::string> lines = ContinueAtSea();
  WithStory([&](DataController& game, d_Story& story) {
    PlayEvent(game, story);
    game.NextEvent();
    ASSERT_FALSE(story.data_sail.is_finish) << "the voyage ended early on day 3";
    story.data_sail.sail_distance = 1;
    story.data_wallet.gold_sail = 6000;
    EndTheDay(lines, story, "3", "ok");
  });
  // The night's logs are only known once it has passed: a first run shows them, then the same
  // run (same seed, same save) is played again on to the port, reading them on the way.
  std::system(("cp -a '" + home_.path() + "/.' '" + before_home_.path() + "'").c_str());
  ASSERT_TRUE(Run("voyage_day3", lines));
  WithStory([&](DataController&, d_Story& story) {
    ASSERT_TRUE(story.data_sail.is_finish);
    EXPECT_FALSE(story.data_sail.is_failure);
    if (!story.data_sail.list_daily_log.empty()) {
      lines.insert(lines.end(), {"tap Page_Sail/PageRight/ResultButton", "frames 20", "expect Popup_ResultDay/Card/List/Content/Cell0", "shot voyage_4_a_results.png",
                                 "tap Popup_ResultDay/Card/OK"});
    }
    lines.insert(lines.end(), {"frames 30", "expect Popup_FinishSail/Card/CargoView", "shot voyage_4_b_cargo.png",
                               "tap Popup_FinishSail/Card/Right", "frames 20", "shot voyage_4_c_bars_filling.png"});
    int gained = 0;
    for (const d_Sailor* sailor : story.data_sail.list_sailor) {
      if (sailor->earn_lv == 0) continue;
      lines.insert(lines.end(), {"frames 60", "expect Popup_Level",
                                 "shot voyage_4_d_level" + std::to_string(gained++) + ".png", "tap Popup_Level/Card/OK",
                                 "frames 20"});
    }
    EXPECT_GT(gained, 0) << "the voyage's gold lifted nobody";
  });
  lines.insert(lines.end(), {"frames 80", "expect Popup_FinishSail/Card/OK", "shot voyage_4_e_bars_done.png",
                             "tap Popup_FinishSail/Card/OK", "frames 120", "expect Page_Port", "expect Popup_FreePort",
                             "shot voyage_4_f_free_port.png", "tap Popup_FreePort/Card/OK", "frames 30",
                             "shot voyage_4_g_port.png"});
  std::system(("rm -rf '" + home_.path() + "'/* && cp -a '" + before_home_.path() + "/.' '" + home_.path() + "'").c_str());
  ASSERT_TRUE(Run("voyage_home", lines));
  WithStory([](DataController&, d_Story& story) {
    EXPECT_FALSE(story.Is_Sailing());
    EXPECT_EQ(story.total_sail_count, 2) << "the next voyage is the second";
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, VoyageScript, ::testing::Values("en", "ko"));

}  // namespace
}  // namespace tidebook::testing
