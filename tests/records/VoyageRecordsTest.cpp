/*
 * Exercises a voyage, d_Sail, and the records it carries: weather, event pools, events, dice
 * checks, duels, searches and the stat capture. The fixture boards the crew and starts a voyage
 * into chapter 1; each test then sets fields directly, calls one step and checks the outcome
 * against the rows in VoyageRecordTables. The saving tests stop in the middle of an event and send
 * the voyage through RoundTrip. Table rows are compared by address, so a record read back must
 * find the same row and not an equal copy. Crew indexes count the captain as 0 and the sailors
 * from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoyageRecordTables.h"
#include "records/RecordJson.h"
#include "records/d_Sail.h"
#include "support/ShippedHeader.h"
#include "tables/l_Chapter.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"

namespace tidebook {
namespace {

// Indexes are positions in the table, not ids: Chapter(0) is the chapter with id 1. The reference
// ends when the table is reloaded or unloaded.
const l_Chapter& Chapter(int index) { return l_Chapter::Rows()[static_cast<std::size_t>(index)]; }
const l_EventPool& PoolRow(int index) { return l_EventPool::Rows()[static_cast<std::size_t>(index)]; }

class VoyageRecordsTest : public ::testing::Test {
 protected:
  // The voyage is number 5, a value that differs from the day count of 1, so the two cannot be
  // mixed up unnoticed.
  VoyageRecordsTest() {
    sail.OnBoard(*tables.captain, tables.Sailors());
    sail.OnSail(5, Chapter(0));
  }

  d_Event EventOf(const l_EventPool& row) {
    d_Event event;
    event.Initialize(row);
    return event;
  }

  // Saves, reads back into a new voyage with the same crew on board, and checks that the read
  // voyage equals the written one and writes the same text.
  d_Sail RoundTrip() {
    // SaveSetting comes before the text is written and LoadSetting after it is read, the order the
    // records need to turn their runtime state into stored fields and back.
    sail.SaveSetting();
    const std::string text = RecordJson::ToText(sail);
    d_Sail read;
    RecordJson::FromText(text, read);
    read.LoadSetting();
    // The crew are pointers owned by the fixture, so they are boarded again after loading; without
    // them the selected sailor could not be resolved.
    read.OnBoard(*tables.captain, tables.Sailors());
    EXPECT_EQ(read, sail);
    read.SaveSetting();
    // Writing again catches what a plain comparison might miss, such as a field that operator==
    // leaves out.
    EXPECT_EQ(RecordJson::ToText(read), text);
    return read;
  }

  // Declared before sail, so it is built first and destroyed last: the voyage holds pointers to
  // this crew and to rows in these tables.
  testing::VoyageRecordTables tables;
  d_Sail sail;
};

TEST_F(VoyageRecordsTest, ANewVoyageTakesTheChaptersPoolsAndWeather) {
  EXPECT_TRUE(sail.is_sailing);
  EXPECT_EQ(sail.sail_count, 5);
  EXPECT_EQ(sail.sail_days, 1);
  ASSERT_EQ(sail.list_event_pool.size(), 3u);
  // Pools 10 and 20 are taken in the chapter's order, so rows 1001 and 1002 come before 2001.
  EXPECT_EQ(sail.list_event_pool[2].id, 2001);
  EXPECT_EQ(sail.data_weather.wid, 101);
  EXPECT_EQ(sail.data_weather.cur_weather, e_WeatherType::Clean);
  EXPECT_TRUE(sail.cur_event.Is_Empty());
  EXPECT_EQ(sail.freedom_sailor_count(), 4);
  // The captain holds index 0, so uid 0 sits at 1 and uid 1 at 2. An unknown uid gives -1.
  EXPECT_EQ(sail.Get_SailorIndex(1), 2);
  EXPECT_EQ(sail.Get_SailorIndex(9), -1);
}

TEST_F(VoyageRecordsTest, TheDistanceNeverGoesBelowThePort) {
  struct Case {
    std::int32_t distance, speed, expected_distance, expected_sailed;
  };
  // The total grows by the way really covered, whichever the direction. From 10 at speed -15 the
  // ship stops at 0, so the total gains 10 and not 15.
  for (const Case& c : {Case{0, 30, 30, 30}, Case{25, -5, 20, 5}, Case{10, -10, 0, 10}, Case{10, -15, 0, 10},
                        Case{0, -5, 0, 0}, Case{0, 0, 0, 0}}) {
    sail.sail_distance = c.distance;
    // Starting from 100 shows that the distance is added to the total and does not replace it.
    sail.sail_total_distance = 100;
    sail.Set_Distance(c.speed);
    EXPECT_EQ(sail.sail_distance, c.expected_distance) << c.distance << " by " << c.speed;
    EXPECT_EQ(sail.sail_total_distance, 100 + c.expected_sailed) << c.distance << " by " << c.speed;
  }
}

TEST_F(VoyageRecordsTest, WeatherTurnsWithLuck) {
  // Luck of ±100 pushes every threshold to 100 or 0, which makes the day's roll decide nothing.
  struct Case {
    int chapter;
    e_WeatherType from;
    std::int32_t luck;
    e_WeatherType to;
  };
  using W = e_WeatherType;
  // The luck of 70 and -30 hits the edges exactly: chapter 1's chance of leaving clean weather is
  // 30, so 30 + 70 = 100 turns it for certain and 30 - 30 = 0 keeps it. In chapter 2 fog takes the
  // place of the Cloudy that chapter 1 gives for Clean at 100 and for Rain at -100. Storm clears
  // at either extreme.
  for (const Case& c : {Case{0, W::Clean, 100, W::Cloudy}, Case{1, W::Clean, 100, W::Fog},
                        Case{0, W::Clean, 70, W::Cloudy}, Case{0, W::Clean, -30, W::Clean},
                        Case{0, W::Cloudy, 100, W::Rain}, Case{0, W::Cloudy, -100, W::Clean},
                        Case{0, W::Fog, -100, W::Clean}, Case{1, W::Cloudy, 0, W::Fog},
                        Case{0, W::Rain, 100, W::Storm}, Case{0, W::Rain, -100, W::Cloudy},
                        Case{1, W::Rain, -100, W::Fog}, Case{0, W::Storm, 100, W::Clean},
                        Case{0, W::Storm, -100, W::Clean}}) {
    // A new record per case keeps the day count at one, well before the redraw on the third day
    // could matter.
    d_Weather weather;
    weather.OnSail(Chapter(c.chapter));
    // Set after OnSail so that the case's weather cannot be replaced by the one a voyage starts
    // with.
    weather.cur_weather = c.from;
    weather.OnNextDay(c.luck);
    EXPECT_EQ(weather.cur_weather, c.to) << "chapter " << c.chapter + 1 << " from " << static_cast<int>(c.from)
                                         << " with luck " << c.luck;
  }
}

TEST_F(VoyageRecordsTest, WeatherRowIsRedrawnEveryFewDays) {
  d_Weather& weather = sail.data_weather;
  weather.OnNextDay(0);
  weather.OnNextDay(0);
  EXPECT_EQ(weather.count, 2);
  // The count runs 1, 2 and falls back to 0 on the third day, when a row is drawn again.
  weather.OnNextDay(0);
  EXPECT_EQ(weather.count, 0) << "the chapter changes its weather row every 3 days";
  weather.cur_weather = e_WeatherType::Rain;
  // WeatherRatioRain is 70, a percentage, so the factor is 70 / 100.
  EXPECT_FLOAT_EQ(weather.Get_ConstantSpeed(), 0.7f);
  EXPECT_FALSE(weather.Is_Clean());
  weather.cur_weather = e_WeatherType::Fog;
  // Fog counts as clean here even though it slows the ship through its own ratio.
  EXPECT_TRUE(weather.Is_Clean());
}

TEST_F(VoyageRecordsTest, EventPoolWeightsAddTheConditionsThatHold) {
  // Row 1001 gets 50 + 5. In row 2001 the luck sum is 4 + 3 * 3 = 13, above 10, and the morale
  // level is 3, but the ship is still at distance 0: 5 + 15 + 7 - 60 = -33, raised to 0. Nobody is
  // injured, so the 100 for that is not added.
  for (d_EventPool& pool : sail.list_event_pool) pool.Setup_Condition(tables.story, sail, tables.ship);
  EXPECT_EQ(sail.list_event_pool[0].rate, 55) << "base 50, clean weather 5";
  EXPECT_EQ(sail.list_event_pool[1].rate, 30) << "base 10, rebels above 5: 20";
  EXPECT_EQ(sail.list_event_pool[2].rate, 0) << "5 + luck 15 + morale 7 - at port 60, at least 0";

  tables.story.list_acc_event_node = {12, 77};
  sail.sail_days = 3;
  // At the full hull of 40 the ShipHP condition of 50 did not hold, so it compares a percentage:
  // 19 of 40 is 47.5, just below.
  tables.ship.durability = 19;
  sail.list_event_pool[0].Setup_Condition(tables.story, sail, tables.ship);
  // 50 + 30 + 5 + 100 + 40 = 225. The rate is worked out afresh at each call; adding to the
  // earlier 55 would give a larger number.
  EXPECT_EQ(sail.list_event_pool[0].rate, 225) << "every condition holds";
}

// The quest has a base rate of 0, so it can come up only through its class condition. Reaching
// node 12 takes 200 away: 25 - 200 is held at 0, which closes the quest for good.
TEST_F(VoyageRecordsTest, ACaptainsOwnQuestWeighsOnlyForThatClass) {
  l_EventPool::LoadFromCSV(
      "ID,EventPoolID,EventID,BaseEventRate,"
      "EventAddConditionType1,EventAddConditionUnit1,EventAddConditionValue1,EventAddConditionRate1,"
      "EventAddConditionType2,EventAddConditionUnit2,EventAddConditionValue2,EventAddConditionRate2,"
      "EventAddConditionType3,EventAddConditionUnit3,EventAddConditionValue3,EventAddConditionRate3,"
      "EventAddConditionType4,EventAddConditionUnit4,EventAddConditionValue4,EventAddConditionRate4,"
      "EventAddConditionType5,EventAddConditionUnit5,EventAddConditionValue5,EventAddConditionRate5\n"
      "1,10,1,0,CaptainClass,0,4,25,PrecedingNode,1,12,-200,None,0,0,0,None,0,0,0,None,0,0,0\n");
  // Built from the row just loaded, because the reload replaces the rows from which the voyage's
  // own pools were made.
  d_EventPool quest;
  quest.Initialize(l_EventPool::Rows()[0]);
  const struct {
    e_ClassType captain;
    std::vector<std::int32_t> reached;
    std::int32_t rate;
  } cases[] = {{e_ClassType::Gunner, {}, 25},
               {e_ClassType::Navigator, {}, 0},
               {e_ClassType::Gunner, {12}, 0}};
  for (const auto& c : cases) {
    tables.story.data_captain.sub_type = c.captain;
    tables.story.list_acc_event_node = c.reached;
    quest.Setup_Condition(tables.story, sail, tables.ship);
    EXPECT_EQ(quest.rate, c.rate) << "captain " << static_cast<int>(c.captain) << ", closing node reached "
                                  << !c.reached.empty();
  }
}

// With one sailor dead and one missing, the third can still rebel and the rate stays 10 + 20 = 30.
// Once that one is ashore for a morale cure, the rate is 0 and not the base 10: a rebellion event
// is ruled out altogether when the captain is alone.
TEST_F(VoyageRecordsTest, ARevoltNeedsSomeoneBesidesTheCaptain) {
  ASSERT_TRUE(sail.list_event_pool[1].Is_RebellionEvent());
  ASSERT_FALSE(sail.list_event_pool[0].Is_RebellionEvent());
  tables.sailors[0]->state = eSailorState::Death;
  tables.sailors[1]->state = eSailorState::Missing;
  sail.list_event_pool[1].Setup_Condition(tables.story, sail, tables.ship);
  EXPECT_EQ(sail.list_event_pool[1].rate, 30);
  tables.sailors[2]->state = eSailorState::MoraleCure;
  sail.list_event_pool[1].Setup_Condition(tables.story, sail, tables.ship);
  EXPECT_EQ(sail.list_event_pool[1].rate, 0);
  EXPECT_EQ(sail.Get_Rebel(), 0);
  EXPECT_TRUE(sail.Get_DeathSailor(1));
  // Missing is not the same as dead. Index 4 has no sailor and reads as dead, so a caller going
  // through fixed crew slots can treat an empty one as lost.
  EXPECT_FALSE(sail.Get_DeathSailor(2));
  EXPECT_TRUE(sail.Get_DeathSailor(4)) << "past the end of the crew";
}

TEST_F(VoyageRecordsTest, EventsWalkTheirNodes) {
  d_Event event = EventOf(PoolRow(0));
  EXPECT_EQ(event.cur_nid, 11);
  ASSERT_EQ(event.list_choice.size(), 2u) << "choice ids of 0 are skipped";
  EXPECT_EQ(event.Get_EventView(), eEventView::Log);
  EXPECT_EQ(event.Cur_ChoiceType(), e_ChoiceType::None);
  event.state = eEventState::Ongoing;
  // Counts within list_choice, where the gap is already gone, so 1 is choice 112, the duel. The
  // choice decides the view only while the event is Ongoing; before and after, the log is shown.
  event.select_choice_index = 1;
  EXPECT_EQ(event.Get_EventView(), eEventView::Battle);
  event.state = eEventState::LogSecond;
  EXPECT_EQ(event.Get_EventView(), eEventView::Log);

  // Filled in only so that the move to the next node has something to clear.
  event.data_dice.emplace();
  // Moving takes two steps: Set_NextNode records the target, NextNode goes there, gathers its
  // choices and resets next_nid, the selection and the check data.
  event.Set_NextNode(l_EventNode::Rows()[1]);
  event.NextNode();
  EXPECT_EQ(event.cur_nid, 12);
  EXPECT_EQ(event.next_nid, -1);
  EXPECT_TRUE(event.list_choice.empty()) << "the last node has no choices";
  EXPECT_FALSE(event.data_dice.has_value());
  EXPECT_EQ(event.select_choice_index, -1);

  // A gold log with an amount of 0 and an empty optional are both dropped, so of the three entries
  // only the 5 gold remains.
  event.Add_DefaultLog(d_Log::Create(eLogType::Gold, 0));
  event.Add_DefaultLog(std::vector<std::optional<d_Log>>{d_Log::Create(eLogType::Gold, 5), std::nullopt});
  EXPECT_EQ(event.list_default_log.size(), 1u);
}

TEST_F(VoyageRecordsTest, APostponedEventWaitsBehindTheDelayedOne) {
  sail.AddEvent(EventOf(PoolRow(0)));
  sail.cur_event.is_delay = true;
  // A delayed current event keeps its place and the new one is parked in next_event. NextEvent
  // then moves the current one to pre_event and the parked one up.
  sail.AddEvent(EventOf(PoolRow(1)));
  // tid is the event id, the third field of the pool row, and not the pool row's own id of 1001.
  EXPECT_EQ(sail.cur_event.tid, 1);
  ASSERT_TRUE(sail.next_event.has_value());
  sail.NextEvent();
  EXPECT_EQ(sail.cur_event.tid, 2);
  EXPECT_EQ(sail.pre_event.tid, 1);
  EXPECT_FALSE(sail.next_event.has_value());

  sail.next_event = EventOf(PoolRow(2));
  sail.OnSail(6, Chapter(0));
  EXPECT_FALSE(sail.next_event.has_value()) << "a new voyage does not inherit a parked event";
}

TEST_F(VoyageRecordsTest, ADiceCheckSavedMidEventReadsBackEqual) {
  sail.AddEvent(EventOf(PoolRow(0)));
  sail.Set_Distance(40);
  d_Event& event = sail.cur_event;
  event.state = eEventState::Ongoing;
  event.select_choice_index = 0;
  // Index 1 is sailors[0], the same sailor the dice are set up with below; the two must agree for
  // select_sailor to be right after loading.
  event.select_sailor_index = 1;
  event.data_dice.emplace().Initialize(tables.ship, *tables.sailors[0], *event.Cur_Choice());
  const d_Dice& dice = *event.data_dice;
  EXPECT_EQ(dice.morale_point, 1);
  EXPECT_EQ(dice.all_dice_point, 2);
  // The roll is random, so the sum is checked around it: a roll of 3 would give 3 + 1 + 2 + 5 + 40
  // = 51.
  EXPECT_EQ(dice.total_point, dice.dice_point + 1 + 2 + 5 + 40) << "the sailor's Sailing and the ship's hull";
  // Initialize takes the starting values, so it has to come before the changes are added.
  event.data_capture.Initialize(sail.list_sailor, tables.ship);
  event.data_capture.Add_SailorStat(1, e_EffectType::Luck, 2);
  event.data_capture.Add_ShipStat(e_EffectType::Durability, -4);
  event.data_capture.Add_SailorClass(2, e_ClassType::Gunner);
  event.data_capture.Add_AddItem(0, 7);
  event.Add_DefaultLog(d_Log::Create_Text(5));
  event.Add_ResultLog(d_Log::Create_Dice(*event.Cur_Choice(), dice.total_point, true));
  sail.list_daily_log.push_back(d_Log::Create_Morale(2, 3, 4));
  // The delay flag must be set before AddEvent. It keeps cur_event in place, so the event and dice
  // references stay good and the voyage is saved with a parked event as well.
  event.is_delay = true;
  sail.AddEvent(EventOf(PoolRow(2)));

  const d_Sail read = RoundTrip();
  EXPECT_EQ(read.cur_event.Get_EventView(), eEventView::Dice);
  EXPECT_EQ(read.cur_event.Cur_Choice(), sail.cur_event.Cur_Choice());
  EXPECT_EQ(read.select_sailor(), tables.sailors[0].get());
  ASSERT_TRUE(read.next_event.has_value());
  EXPECT_EQ(read.next_event->tid, 3);
  EXPECT_EQ(read.l_table, &Chapter(0));
  EXPECT_EQ(read.data_weather.l_weather, sail.data_weather.l_weather);
}

TEST_F(VoyageRecordsTest, ADuelSavedMidEventReadsBackEqual) {
  sail.AddEvent(EventOf(PoolRow(0)));
  d_Event& event = sail.cur_event;
  event.state = eEventState::Ongoing;
  event.select_choice_index = 1;
  event.select_sailor_index = 0;
  d_Battle& battle = event.data_battle.emplace();
  battle.Initialize(*tables.captain, l_Enemy::Rows()[0], false);
  // Taken from the captain's l_active_skill, row 502. The captain has no passive skill, which is
  // stored as -1.
  EXPECT_EQ(battle.player_active_tid, 502);
  EXPECT_EQ(battle.player_passive_tid, -1);
  EXPECT_EQ(battle.t_enemy_skill, &l_DuelSkills::Rows()[0]);
  EXPECT_EQ(battle.player_strength, 6);
  EXPECT_EQ(battle.max_turn, 10);
  EXPECT_EQ(battle.enemy_def_interval, 3);
  // The attack interval is drawn as 2 or 3, with the upper bound left out.
  EXPECT_GE(battle.enemy_att_interval, 2);
  EXPECT_LT(battle.enemy_att_interval, 4);
  // Values in the middle of a duel, a negative score among them, so that the round trip carries
  // more than defaults. Turn 2 of 10 and a score of -3 against a win at 5 leave the duel open.
  battle.cur_turn = 2;
  battle.cur_point = -3;
  battle.player_tp = 2;
  battle.list_player_bleed = {2, 1};
  battle.enemy_next_behavior = eBattleBehavior::Attack;
  battle.battle_state = eBattleState::Reroll;
  EXPECT_TRUE(battle.Enable_Skill());
  EXPECT_FALSE(battle.Is_Finished());
  event.Add_DefaultLog(d_Log::Create_Choice(*event.Cur_Choice(), -1));

  const d_Sail read = RoundTrip();
  const d_Battle& read_battle = *read.cur_event.data_battle;
  EXPECT_EQ(read.cur_event.Get_EventView(), eEventView::Battle);
  EXPECT_EQ(read_battle.t_enemy, &l_Enemy::Rows()[0]);
  EXPECT_EQ(read_battle.t_active_skill, &l_DuelSkills::Rows()[1]);
  EXPECT_TRUE(read_battle.Is_Reroll());
  // A check that was not under way must come back empty, not as a default record.
  EXPECT_FALSE(read.cur_event.data_dice.has_value());
}

TEST_F(VoyageRecordsTest, ASearchSavedMidEventReadsBackEqual) {
  sail.AddEvent(EventOf(PoolRow(1)));
  d_Event& event = sail.cur_event;
  event.state = eEventState::Ongoing;
  event.select_choice_index = 0;
  event.select_sailor_index = 2;
  d_Search& search = event.data_search.emplace();
  search.Initialize(tables.ship, *tables.sailors[1], *event.Cur_Choice());
  EXPECT_EQ(search.total_card_count, 6);
  // Turns are the points above the choice's number, 9 for choice 211: 12 points would leave 3
  // turns.
  EXPECT_EQ(search.remain_count, search.total_point - 9);
  EXPECT_GE(search.treasure_index, 0);
  EXPECT_LT(search.treasure_index, 6);
  // Opens the card after the treasure, wrapping round, so the search is not won wherever the
  // treasure lies: with the treasure at 5, card 0 is opened.
  search.list_open = {(search.treasure_index + 1) % 6};
  search.remain_count -= 1;
  EXPECT_FALSE(search.Is_Win());

  const d_Sail read = RoundTrip();
  EXPECT_EQ(read.cur_event.Get_EventView(), eEventView::Search);
  EXPECT_EQ(read.cur_event.data_search->list_open, search.list_open);
}

TEST_F(VoyageRecordsTest, ASearchWithoutTurnsIsOverAtOnce) {
  const d_Event event = EventOf(PoolRow(2));
  d_Search search;
  search.Initialize(tables.ship, *tables.sailors[0], *event.list_choice[0]);
  // The points stay below the 99 that choice 311 asks for; the difference is held at 0 instead of
  // going negative, and the search ends without a win.
  EXPECT_EQ(search.remain_count, 0);
  EXPECT_TRUE(search.Is_Finish());
  EXPECT_FALSE(search.Is_Win());
}

TEST_F(VoyageRecordsTest, SnapshotTotalsKeepOnlyTheFirstFourCrewIndexes) {
  d_SailCapture capture;
  capture.Initialize(sail.list_sailor, tables.ship);
  const d_SailCapture before = capture;
  // The capture has four crew slots, 0 to 3. Index 4 and index -1 are ignored without an error, so
  // the capture must still equal its copy.
  capture.Add_SailorStat(4, e_EffectType::Luck, 3);
  capture.Add_AddItem(4, 9);
  capture.Add_RemoveItem(-1, 9);
  EXPECT_EQ(capture, before);
  // These are morale levels, not points: 50 lies between 40 and 60, which is level 3.
  EXPECT_EQ(capture.sailor_morale, (std::vector<std::int32_t>{3, 3, 3, 3}));
  EXPECT_EQ(capture.ship_hp, 40);
  capture.Add_SailorStat(3, e_EffectType::Luck, 3);
  capture.Add_SailorStat(3, e_EffectType::Luck, -1);
  // Changes to one stat add up, 3 - 1 = 2, and index 3 lands in the fourth sailor's map.
  EXPECT_EQ(capture.sailor4_effect.at(e_EffectType::Luck), 2);
}

TEST_F(VoyageRecordsTest, AStoredParkedEventWithoutAnIdReadsAsNone) {
  d_Sail read;
  // Only next_event is given, so the other fields keep their defaults. The id of -1 marks an empty
  // event, which LoadSetting turns into no event at all; with no chapter stored, l_table stays
  // null.
  RecordJson::FromText(R"({"next_event":{"tid":-1,"cur_nid":-1}})", read);
  read.LoadSetting();
  EXPECT_FALSE(read.next_event.has_value());
  EXPECT_EQ(read.l_table, nullptr);
}

}  // namespace
}  // namespace tidebook

namespace tidebook {
namespace {

TEST_F(VoyageRecordsTest, ACrewPercentageSumsWhatEachFreeSailorBringsAroundOneHundred) {
  // The fixture's effect types have no percentage, so the table is loaded again with Ship_HP
  // marked as one. The dictionary must be rebuilt after the reload.
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"1,Strength,0,999,1", "35,Ship_HP,1,300,1"}));
  l_EffectType::ListToDictionary();
  tables.captain->dic_stat[e_EffectType::Ship_HP] = 10;
  tables.sailors[0]->dic_stat[e_EffectType::Ship_HP] = 5;
  tables.sailors[1]->dic_stat[e_EffectType::Ship_HP] = 40;
  tables.sailors[1]->state = eSailorState::Missing;
  // A percentage starts from 100: 100 + 10 + 5 = 115. The missing sailor's 40 is left out, and
  // sailor 2 brings nothing. Plain stats start from 0.
  EXPECT_EQ(sail.Get_SailorSumStat(e_EffectType::Ship_HP), 115);
  EXPECT_EQ(sail.Get_SailorSumStat(e_EffectType::Strength), 6 * 3) << "the captain and the two free sailors";
}

TEST_F(VoyageRecordsTest, ClearingAVoyageSendsTheCrewAshore) {
  // Only the voyage's list is emptied; the fixture still owns the sailors.
  sail.Clear();
  EXPECT_TRUE(sail.list_sailor.empty());
}

}  // namespace
}  // namespace tidebook
