/*
 * Plays voyages through the DataController and checks the story's state after the steps. A test
 * departs with StartSail, brings the day's event to its choices, settles it by a duel, search,
 * dice check or delayed outcome, then lets the night pass, gives up or anchors. The fixture puts
 * one controller and one story in slot 0, and tests mostly read the results from that story. The
 * event's state decides which call has an effect, so many tests also make a call too early or
 * twice and expect nothing to change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/CrewEffectTables.h"
#include "rules/DataController.h"
#include "rules/commands/VoyageChecks.h"
#include "support/SaveFolderFixture.h"
#include "support/VoyageTables.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"

namespace tidebook {
namespace {

using testing::VoyageTables;

// Dereferences the found row directly, so the id must be in the loaded tables. The chapter selects
// the event a test gets: 1 offers a delayed outcome, a duel and a search, 2 breaks the hull, 3 has
// no event, 4 rolls dice and 5 starts a revolt.
const l_Chapter& Chapter(std::int32_t id) {
  return *l_Chapter::First([id](const l_Chapter& row) { return row.ID() == id; });
}

// A controller whose current story has the captain and three recruits on the ready Sloop.
class VoyageOperationsTest : public testing::SaveFolderFixture {
 protected:
  VoyageOperationsTest() {
    controller.Initialize();
    controller.Load();
    // Slot 0 needs a story before the next line, because story() dereferences cur_story() without
    // a check.
    controller.list_story()[0] = std::make_unique<d_Story>();
    testing::FillPortStory(story(), 3);
  }

  // These accessors go through the controller on every call, so a test reads the objects as the
  // last operation left them. ship() needs a selected ship; anchoring sets select_ship_index to
  // -1, which is why that test reads list_ship.front() instead.
  d_Story& story() { return *controller.cur_story(); }
  d_Sail& voyage() { return story().data_sail; }
  d_Event& event() { return voyage().cur_event; }
  d_Ship& ship() { return *story().Cur_Ship(); }

  // The day's event up to its choices.
  void ToChoices() {
    controller.StartEvent();
    controller.LogSecondEventNode();
  }
  // Works only from the choices, so ToChoices comes first, and only for a choice that asks for a
  // sailor. Index 0 in list_sailor is the captain. The plain delayed choice is confirmed without
  // this helper because nobody is picked for it.
  void ChooseWithCaptain(std::int32_t choice_index) {
    controller.SelectEventChoice(choice_index);
    controller.ConfirmEventChoice();
    controller.SelectEventSailor(0);
    controller.ConfirmSelectSailor();
  }

  // Declared before the controller, so the tables are built before it and destroyed after it.
  VoyageTables tables;
  DataController controller;
};

TEST_F(VoyageOperationsTest, ADepartureBoardsTheCrewAndDrawsTheFirstEvent) {
  controller.StartSail(Chapter(1));
  EXPECT_TRUE(story().Is_Sailing());
  EXPECT_EQ(voyage().sail_days, 1);
  // The captain and the three recruits.
  EXPECT_EQ(voyage().list_sailor.size(), 4u);
  EXPECT_EQ(story().data_wallet.food, 100);
  EXPECT_EQ(story().data_wallet.max_food, 100);
  EXPECT_GT(voyage().sail_distance, 0);
  // The event is drawn at departure but not begun: its state is still None, although its first
  // node, 300, is already recorded in the story.
  EXPECT_EQ(event().tid, 2);
  EXPECT_EQ(event().state, eEventState::None);
  EXPECT_EQ(story().list_acc_event_node, (std::vector<std::int32_t>{300}));
  EXPECT_EQ(story().select_chapter_id, 1);
}

TEST_F(VoyageOperationsTest, ADayThatEndsBelowOneMileBringsTheShipHomeEvenOnTheWayOut) {
  // Taking 100 off the speed brings the day's move down to 0 miles. The departure tolerates that,
  // the first NextSailDay ends the voyage as a success on day 2, and the second call must leave
  // the day at 2.
  ship().AddStat(e_EffectType::Speed, -100);
  controller.StartSail(Chapter(1));
  EXPECT_EQ(voyage().sail_distance, 0);
  EXPECT_FALSE(voyage().is_finish) << "the first day's move does not end a voyage";
  controller.NextSailDay();
  EXPECT_TRUE(voyage().is_finish);
  EXPECT_FALSE(voyage().is_failure);
  controller.NextSailDay();
  EXPECT_EQ(voyage().sail_days, 2) << "no day passes once the voyage has ended";
}

TEST_F(VoyageOperationsTest, ADelayedOutcomeIsEnteredInTheMorningBeforeTheFoodAndTheDaysEventWaits) {
  controller.StartSail(Chapter(1));
  // The first argument is a sailor's uid, and -1 is the captain's.
  controller.ChangeFoodConsume(-1, true);  // the captain eats half a ration: 2
  ToChoices();
  controller.SelectEventChoice(0);  // a plain choice whose outcome waits for the night
  controller.ConfirmEventChoice();
  EXPECT_EQ(event().state, eEventState::Delay);
  EXPECT_TRUE(event().is_delay);

  // The wallet starts this night full at 100, so the total shows the order: outcome first gives
  // 100 + 50, capped at 100, minus 2 = 98, while eating first would give 98 + 50, capped at 100.
  controller.NextSailDay();
  // The outcome's +50 food came first and was capped at 100; then the night's 2 were eaten.
  EXPECT_EQ(story().data_wallet.food, 98);
  EXPECT_EQ(event().cur_nid, 302);
  EXPECT_EQ(event().state, eEventState::LogReward);
  // The delayed event still occupies cur_event, so the new day's draw is parked in next_event
  // until the old one is ended and NextEvent moves both along: the old one to pre_event, the
  // waiting one to cur_event.
  ASSERT_TRUE(voyage().next_event.has_value());
  EXPECT_EQ(voyage().next_event->tid, 2);

  controller.EndEvent();
  controller.NextEvent();
  EXPECT_FALSE(voyage().next_event.has_value());
  EXPECT_EQ(event().state, eEventState::None);
  EXPECT_EQ(voyage().pre_event.cur_nid, 302);
}

TEST_F(VoyageOperationsTest, ADuelFromChoiceToResult) {
  controller.StartSail(Chapter(1));
  ToChoices();
  ChooseWithCaptain(1);
  EXPECT_EQ(event().state, eEventState::Director);
  controller.StartEventBattle();
  ASSERT_EQ(event().state, eEventState::Ongoing);
  ASSERT_TRUE(event().data_battle.has_value());
  EXPECT_EQ(event().data_battle->enemy_att_interval, 1) << "the first move is planned: both countdowns ran";

  controller.EndEventBattle();
  EXPECT_EQ(event().state, eEventState::Ongoing) << "a duel ends only when it is over";
  controller.ActionEventBattle(eBattleBehavior::Skill);
  EXPECT_EQ(event().data_battle->cur_turn, 0) << "an uncharged skill is refused";
  while (!event().data_battle->Is_Finished()) controller.ActionEventBattle(eBattleBehavior::Attack);
  // Either side may win, so the outcome is read before the duel is closed and the later checks
  // follow it: node 303 after a win, 304 after a loss.
  const bool won = event().data_battle->Is_Win();
  controller.EndEventBattle();
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_EQ(event().is_success, won);
  ASSERT_GE(event().list_default_log.size(), 2u);
  EXPECT_EQ(event().list_default_log.back().Type, eLogType::Result_Battle);
  EXPECT_EQ(event().list_default_log.back().is_success, won);

  controller.NextEventNode();
  EXPECT_EQ(event().cur_nid, won ? 303 : 304);
  EXPECT_EQ(event().state, eEventState::LogReward);
  controller.EndEvent();
  EXPECT_TRUE(event().Is_Finish());
}

TEST_F(VoyageOperationsTest, ASearchTurnsEachCardOnce) {
  controller.StartSail(Chapter(1));
  ToChoices();
  ChooseWithCaptain(2);
  controller.StartEventSearch();
  ASSERT_TRUE(event().data_search.has_value());
  ASSERT_EQ(event().state, eEventState::Ongoing);
  const d_Search& search = *event().data_search;
  const std::int32_t turns = search.remain_count;
  // Avoids the treasure so that the first turn does not find it: with the treasure under card 0
  // this picks card 1, otherwise card 0.
  const std::int32_t first_card = search.treasure_index == 0 ? 1 : 0;
  controller.ActionEventSearch(first_card);
  controller.ActionEventSearch(first_card);
  // The index one past the last card. Of these three calls only the first may cost a turn, so a
  // search with 3 turns would have 2 left.
  controller.ActionEventSearch(search.total_card_count);
  // The -1 stands in when the search data is gone, so the check fails with a readable value
  // instead of reading an empty optional.
  EXPECT_EQ(event().data_search ? event().data_search->remain_count : -1, turns - 1);
  // Turns cards until the search leaves Ongoing; the card already turned is simply refused again.
  // The limit of 10 keeps a search that never ends from hanging the test.
  for (std::int32_t card = 0; card < 10 && event().state == eEventState::Ongoing; ++card) {
    controller.ActionEventSearch(card);
  }
  EXPECT_EQ(event().state, eEventState::Result);
  // A search logs its outcome under the same type as a dice check.
  EXPECT_EQ(event().list_default_log.back().Type, eLogType::Result_Dice);
}

TEST_F(VoyageOperationsTest, ADiceCheckSucceedsAboveTheChoiceValue) {
  controller.StartSail(Chapter(4));
  ToChoices();
  // The choice asks for strength 5 and sailing 5, and rolls against 8 with both.
  testing::VoyageStory::SetStat(*voyage().list_sailor[0], e_EffectType::Strength, 5);
  testing::VoyageStory::SetStat(*voyage().list_sailor[0], e_EffectType::Sailing, 5);
  ChooseWithCaptain(0);
  EXPECT_EQ(event().state, eEventState::Ongoing);
  controller.StartEventDice();
  ASSERT_TRUE(event().data_dice.has_value());
  const std::int32_t total = event().data_dice->total_point;
  // Both stats are added to the roll, 5 + 5 = 10, so a roll of 3 makes 13, which beats 8. The
  // comparison is strict: a total of exactly 8 would fail.
  EXPECT_EQ(total, event().data_dice->dice_point + 10);
  EXPECT_EQ(event().is_success, total > 8);
  EXPECT_EQ(event().state, eEventState::Result);
  // The log's last two lines are not yet counted as shown: with 6 lines in the log, show_log_line
  // is 4.
  EXPECT_EQ(event().show_log_line + 2, static_cast<std::int32_t>(event().list_default_log.size()));
  const d_Log& line = event().list_default_log.back();
  EXPECT_EQ(line.Type, eLogType::Result_Dice);
  EXPECT_EQ(line.result_value, total);
  controller.StartEventDice();
  EXPECT_EQ(event().data_dice->total_point, total) << "a check is rolled once";
}

TEST_F(VoyageOperationsTest, ARevoltDuelIsFoughtAgainstTheRebelsClassOpponent) {
  controller.StartSail(Chapter(5));
  ToChoices();
  controller.SelectEventChoice(0);
  // The rebel is fixed when the choice is selected, before it is confirmed. Index 0 is the
  // captain, so 1 is the first sailor who can revolt.
  EXPECT_EQ(event().revolt_sailor_index, 1) << "the first sailor for a choice value of 0";
  controller.ConfirmEventChoice();
  ASSERT_EQ(event().state, eEventState::ChoiceSailor);
  controller.SelectEventSailor(1);
  EXPECT_EQ(event().select_sailor_index, -1) << "the rebel does not fight his own revolt";
  controller.SelectEventSailor(0);
  controller.ConfirmSelectSailor();
  controller.StartEventBattle();
  ASSERT_TRUE(event().data_battle.has_value());
  EXPECT_TRUE(event().data_battle->is_rebellion);
  EXPECT_EQ(event().data_battle->tid, 3) << "the Buccaneers' revolt opponent";
}

TEST_F(VoyageOperationsTest, ARevoltNeedsARebel) {
  controller.StartSail(Chapter(5));
  // A ship whose only berth is the captain's: nobody else sails.
  for (d_Sailor& sailor : story().list_crew) sailor.is_on_board = false;
  // Boarding again with an empty crew replaces the list made at departure, taking it from 4
  // sailors to 1, which the next check confirms.
  voyage().OnBoard(story().data_captain, {});
  ASSERT_EQ(voyage().list_sailor.size(), 1u);
  ToChoices();
  controller.SelectEventChoice(0);
  controller.ConfirmEventChoice();
  EXPECT_EQ(event().state, eEventState::LogSecond) << "the captain alone cannot revolt";
}

TEST_F(VoyageOperationsTest, ARefusingSailorCannotBePicked) {
  controller.StartSail(Chapter(1));
  ToChoices();
  controller.SelectEventChoice(1);
  controller.ConfirmEventChoice();
  voyage().list_sailor[1]->is_refuse = true;
  controller.SelectEventSailor(1);
  // The refused pick leaves the selection at -1, yet is_refuse_enable records the attempt.
  // Confirming with -1 then changes nothing.
  EXPECT_EQ(event().select_sailor_index, -1);
  EXPECT_TRUE(voyage().list_sailor[1]->is_refuse_enable);
  controller.ConfirmSelectSailor();
  EXPECT_EQ(event().state, eEventState::ChoiceSailor) << "nobody was chosen";
  // When nobody will go, the check view's left button leads back to the choices.
  controller.LogSecondEventNode();
  EXPECT_EQ(event().state, eEventState::LogSecond);
  EXPECT_EQ(event().select_choice_index, -1);
}

TEST_F(VoyageOperationsTest, GivingUpWithPenaltyFiftyHalvesHullAndMoraleAndStillPaysTheCrew) {
  controller.StartSail(Chapter(1));
  story().data_wallet.gold_sail = 100;
  ship().AddCargo(VoyageTables::kSpice);
  // Hull and morale are read first because GiveUpSail changes them in place. The halves are
  // integer divisions, so a hull of 75 would be expected at 37.
  const std::int32_t hull = ship().durability;
  const std::int32_t morale = voyage().list_sailor[1]->cur_morale;
  controller.GiveUpSail();
  EXPECT_TRUE(voyage().is_finish);
  EXPECT_TRUE(voyage().is_failure);
  EXPECT_TRUE(event().Is_Finish());
  EXPECT_TRUE(ship().list_cargo_id.empty());
  EXPECT_EQ(ship().durability, hull / 2);
  EXPECT_EQ(voyage().list_sailor[1]->cur_morale, morale / 2);

  controller.EndSail();
  // 40 % of 100 shared by 4 free: 10 each, half of it as experience; 60 kept.
  EXPECT_EQ(story().data_wallet.gold_remain, 60);
  for (const d_Sailor* sailor : voyage().list_sailor) EXPECT_EQ(sailor->exp, 5);
}

TEST_F(VoyageOperationsTest, ASunkShipFailsTheVoyageWhichPaysNoExperienceAndKeepsItsGold) {
  controller.StartSail(Chapter(2));
  story().data_wallet.gold_sail = 100;
  controller.StartEvent();  // the node's result breaks the hull
  EXPECT_TRUE(voyage().is_finish);
  EXPECT_TRUE(voyage().is_failure);
  EXPECT_EQ(voyage().freedom_sailor_count(), 0);
  EXPECT_EQ(story().data_captain.state, eSailorState::Death);
  // No share is taken out here: all 100 reach gold_remain without a call to EndSail, whereas the
  // voyage given up above keeps 60 after paying its crew.
  EXPECT_EQ(story().data_wallet.gold_remain, 100);
  for (const d_Sailor* sailor : voyage().list_sailor) EXPECT_EQ(sailor->exp, 0);
  // Looks for a text line by its id, so the test can tell which of the two reasons for the failure
  // was logged.
  const auto has_text = [this](std::int32_t text) {
    for (const d_Log& log : event().list_default_log) {
      if (log.Type == eLogType::Text && log.l_id == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(has_text(VoyageTables::kSunkenText));
  EXPECT_FALSE(has_text(VoyageTables::kCrewLostText)) << "the crew was still free when the ship went down";
  EXPECT_FALSE(event().list_result_log.empty()) << "a failed voyage writes the event's summary";

  controller.EndEvent();
  EXPECT_TRUE(event().Is_Finish()) << "an event ends where the voyage ended";
}

TEST_F(VoyageOperationsTest, TheCaptainsDeathLosesTheVoyageAndHeStillComesHome) {
  controller.StartSail(Chapter(4));
  ToChoices();
  // Sets the next node by hand, so the captain's death is reached without depending on the
  // choice's dice roll.
  event().Set_NextNode(VoyageTables::Node(101));  // death of the captain, then experience for him
  controller.NextEventNode();
  EXPECT_TRUE(voyage().is_finish);
  EXPECT_TRUE(voyage().is_failure);
  EXPECT_EQ(voyage().freedom_sailor_count(), 0) << "the crew is lost with its captain";
  bool told = false;
  for (const d_Log& log : event().list_default_log) told = told || (log.Type == eLogType::Text && log.l_id == VoyageTables::kCrewLostText);
  EXPECT_TRUE(told);
  EXPECT_FALSE(event().list_result_log.empty());

  controller.EndEvent();
  // A dead recruit is dropped from the crew at anchoring, but the captain is restored to the
  // Default state with a morale of 1.
  controller.AnchorShip();
  EXPECT_EQ(story().data_captain.state, eSailorState::Default);
  EXPECT_EQ(story().data_captain.cur_morale, 1);
}

TEST_F(VoyageOperationsTest, AnchoringBringsTheCrewAndTheMoneyHome) {
  controller.StartSail(Chapter(1));
  story().data_wallet.gold = 10;
  story().data_wallet.gold_remain = 25;
  voyage().list_sailor[2]->OnDeath();
  // The uid and the distance are copied now because anchoring empties list_sailor, and the checks
  // below need both afterwards.
  const std::int32_t dead_uid = voyage().list_sailor[2]->uid;
  const std::int32_t distance = voyage().sail_total_distance;
  // Set by hand so that the ship can anchor without sailing the voyage out.
  voyage().is_finish = true;
  controller.AnchorShip();
  EXPECT_FALSE(voyage().is_sailing);
  EXPECT_TRUE(voyage().list_sailor.empty());
  EXPECT_EQ(story().total_sail_count, 1);
  EXPECT_EQ(story().select_ship_index, -1);
  // The 10 already in the wallet plus the 25 kept from the voyage.
  EXPECT_EQ(story().data_wallet.gold, 35);
  EXPECT_EQ(story().data_wallet.food, 0);
  EXPECT_EQ(story().list_crew.size(), 2u);
  for (const d_Sailor& sailor : story().list_crew) {
    EXPECT_NE(sailor.uid, dead_uid);
    EXPECT_FALSE(sailor.is_on_board);
  }
  EXPECT_TRUE(story().list_ship_crew.empty());
  EXPECT_EQ(story().list_chapter.front().acc_nmile, distance);
  EXPECT_EQ(story().data_achievement.dic_achi_dis[1], distance);
  EXPECT_TRUE(story().list_ship.front().Is_Repaired()) << "the repair is running";
}

TEST_F(VoyageOperationsTest, AQuietDayHasAFinishedEmptyEvent) {
  controller.StartSail(Chapter(3));  // every weight is 0
  EXPECT_TRUE(event().Is_Empty());
  EXPECT_TRUE(event().Is_Finish());
  EXPECT_TRUE(story().list_acc_event_node.empty());
  // With no event to play, these three calls must leave it finished, and the next day must still
  // pass.
  controller.StartEvent();
  controller.LogSecondEventNode();
  controller.EndEvent();
  EXPECT_TRUE(event().Is_Finish());
  controller.NextSailDay();
  EXPECT_EQ(voyage().sail_days, 2);
  EXPECT_TRUE(event().Is_Empty());
}

TEST_F(VoyageOperationsTest, AVoyageInProgressReadsBackEqual) {
  controller.StartSail(Chapter(1));
  ToChoices();
  ChooseWithCaptain(1);
  controller.StartEventBattle();
  controller.ActionEventBattle(eBattleBehavior::Attack);
  const std::optional<std::string> saved = controller.data_center().GetData_Story(0);
  // Nothing is saved explicitly here, so a second controller can match the first only if the
  // operations stored the story themselves, here in the middle of a duel.
  DataController restarted;
  restarted.Initialize();
  restarted.Load();
  ASSERT_NE(restarted.cur_story(), nullptr);
  EXPECT_EQ(restarted.data_center().GetData_Story(0), saved);
  EXPECT_EQ(restarted.cur_story()->data_sail.cur_event.data_battle, event().data_battle);
}

}  // namespace
}  // namespace tidebook

namespace tidebook {
namespace {

// Every hand walks off at the lowest morale; the others stay.
void EveryoneDesertsWhenMiserable() {
  l_BaseMoraleCheck::LoadFromCSV(testing::MoraleCheckTable(
      {{1, 0, 0, 100, 50}, {2, 0, 0, 100, 20}, {3, 0, 0, 0, 10}, {4, 0, 0, 0, 5}, {5}, {6}}));
  // The keyed lookup is built from the loaded list, so this has to follow the load for the new
  // rows to be found.
  l_BaseMoraleCheck::ListToDictionary();
}

TEST_F(VoyageOperationsTest, ADeserterIsInTheDaysLogAndEatsNoMore) {
  controller.StartSail(Chapter(1));
  // Called after the departure, so the first day is still played with the fixture's own morale
  // table.
  EveryoneDesertsWhenMiserable();
  // The deserter stays in list_sailor and only his state changes, so this reference and the log's
  // sailor_index of 1 still mean him after the night.
  d_Sailor& deserter = *voyage().list_sailor[1];
  deserter.cur_morale = 0;
  for (d_Sailor* sailor : voyage().list_sailor) sailor->food_consume = eFoodState::Normal;
  controller.NextSailDay();
  ASSERT_EQ(deserter.state, eSailorState::Missing);
  const auto& logs = voyage().list_daily_log;
  EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const d_Log& log) {
    return log.Type == eLogType::Unavailable && log.sailor_index == 1;
  })) << "the desertion is told in the day's log";

  // A ration raised for him afterwards is refused, and the night counts only who is aboard.
  EXPECT_EQ(controller.ChangeFoodConsume(deserter.uid, true).reason(), CommandRefusal::SailorGone);
  for (d_Sailor* sailor : voyage().list_sailor) sailor->food_consume = eFoodState::Normal;
  deserter.food_consume = eFoodState::Double;  // as an old save may hold it
  // Adds up the rations of the free sailors independently of the code under test. Both the
  // forecast from NightFood and the food the night really takes must equal it; counting the
  // deserter's double ration would make them larger.
  std::int64_t aboard = 0;
  for (const d_Sailor* sailor : voyage().list_sailor) {
    if (sailor->Is_Freedom()) aboard += sailor->GetFoodConsumeCount();
  }
  EXPECT_EQ(VoyageChecks::NightFood(voyage()), aboard);
  const std::int32_t food = story().data_wallet.food;
  controller.NextSailDay();
  EXPECT_EQ(story().data_wallet.food, food - aboard);
}

}  // namespace
}  // namespace tidebook
