/*
 * Feeds hand-built sailors, a ship and a voyage to the static functions of DataCalculator, without
 * a controller or save files. Some functions change these records in place and the tests read the
 * records afterwards; others return a number, a pair of costs or a dialogue row. The tables member
 * supplies the rows that the records are built from. Chance is handled in three ways: by repeating
 * the seed, by choosing a level that makes the result certain, or by counting over many trials.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/d_Sail.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "records/d_TavernSlot.h"
#include "rules/DataCalculator.h"
#include "services/utility/GameUtility.h"
#include "support/RulesTables.h"
#include "support/ShippedHeader.h"
#include "tables/l_Dialogue.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Port.h"
#include "tables/l_Ship.h"

namespace tidebook {
namespace {

using testing::RulesTables;

// A captain and two Buccaneer sailors at sea on a Sloop (Speed 30, Durability 40).
class CrewCalculatorTest : public ::testing::Test {
 protected:
  // The voyage is given the addresses of the fixture's own sailors. They are declared before
  // voyage and so are destroyed after it. The uids are -1, 0 and 1, while the captain takes
  // position 0 in the lists, so a uid and a list position differ by one.
  CrewCalculatorTest() {
    captain.initialize(-1, "Anne", RulesTables::SailorRow(1));
    first.initialize(0, "Tom", RulesTables::SailorRow(1));
    second.initialize(1, "Ned", RulesTables::SailorRow(1));
    ship.Initialize(*l_Ship::First([](const l_Ship& row) { return row.Id() == 1; }), "Anne");
    voyage.is_sailing = true;
    voyage.OnBoard(captain, {&first, &second});
  }

  std::vector<d_Sailor*> Crew() { return {&captain, &first, &second}; }

  RulesTables tables;
  d_Sailor captain;
  d_Sailor first;
  d_Sailor second;
  d_Ship ship;
  d_Sail voyage;
};

TEST_F(CrewCalculatorTest, CrewBuffsPassThroughTheLinkTableOnceAndOnlyBetweenFreeSailors) {
  first.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  first.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  DataCalculator::Calc_SailorBuff(voyage, ship);
  EXPECT_EQ(captain.dic_buff[e_EffectType::Combat], 3) << "two compasses count once";
  EXPECT_EQ(second.dic_buff[e_EffectType::Combat], 3);
  EXPECT_FALSE(first.dic_buff.contains(e_EffectType::Combat)) << "nobody buffs himself";

  // Both sailors now carry compasses. With first away, the captain's 3 can only come from second.
  second.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  for (const eSailorState away : {eSailorState::Missing, eSailorState::ClinicCure}) {
    first.state = away;
    // The planted Luck 7 is a marker: it survives only if the calculation leaves an absent
    // sailor's buffs alone. A free sailor's buffs are rebuilt instead, which is why second loses
    // the Combat he had from the first calculation.
    first.dic_buff = {{e_EffectType::Luck, 7}};
    DataCalculator::Calc_SailorBuff(voyage, ship);
    EXPECT_EQ(first.dic_buff, (d_Sailor::StatDictionary{{e_EffectType::Luck, 7}})) << "keeps what he had";
    EXPECT_EQ(captain.dic_buff[e_EffectType::Combat], 3) << "only the free sailor's compass counts";
    EXPECT_FALSE(second.dic_buff.contains(e_EffectType::Combat)) << "the absent compass gives nothing";
  }
}

// Recalculating the buffs sets the maximum but does not repair: 25 stays 25 under a maximum of 40.
// A hull at 0 must stay at 0, or a mere recalculation would refloat a sunken ship.
TEST_F(CrewCalculatorTest, CrewBuffsResizeTheHullButASunkenHullStaysSunken) {
  ship.durability = 25;
  DataCalculator::Calc_SailorBuff(voyage, ship);
  EXPECT_EQ(ship.max_durability, 40) << "no Ship_HP bonus: the Durability stat";
  EXPECT_EQ(ship.durability, 25);
  ship.durability = 0;
  DataCalculator::Calc_SailorBuff(voyage, ship);
  EXPECT_EQ(ship.durability, 0);
}

TEST_F(CrewCalculatorTest, RevoltBuffsLeaveOutTheRebel) {
  first.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  second.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  // The index counts crew positions with the captain at 0, so 1 means first, whose uid is 0. His
  // planted Luck 4 is left alone, and the captain's 3 comes from second. Second gets no Combat,
  // since his own compass does not buff him.
  voyage.cur_event.revolt_sailor_index = 1;
  first.dic_buff_revolt = {{e_EffectType::Luck, 4}};
  DataCalculator::Calc_SailorBuff_Revolt(voyage);
  EXPECT_EQ(captain.dic_buff_revolt[e_EffectType::Combat], 3) << "from the loyal sailor only";
  EXPECT_FALSE(second.dic_buff_revolt.contains(e_EffectType::Combat)) << "the rebel's compass gives nothing";
  EXPECT_EQ(first.dic_buff_revolt, (d_Sailor::StatDictionary{{e_EffectType::Luck, 4}}));
}

// The results are positions in the crew list, not uids: 2 is second, although the sailor with uid
// 2 is third. A positive value picks the strongest, a negative one the weakest, and 0 the first
// after the captain.
TEST_F(CrewCalculatorTest, TheRebelIsPickedByTheChoiceValuesSign) {
  l_EventChoice::LoadFromCSV(testing::FixtureTable("l_EventChoice",
      {"1,0,None,0,None,0,0,RevoltDuel,5,Strength,None,0,0,0,0,0,0,0,0,0",
       "2,0,None,0,None,0,0,RevoltDuel,-5,Strength,None,0,0,0,0,0,0,0,0,0",
       "3,0,None,0,None,0,0,RevoltDuel,0,Strength,None,0,0,0,0,0,0,0,0,0"}));
  d_Sailor third;
  third.initialize(2, "Sam", RulesTables::SailorRow(1));
  // The captain would win by far if he were eligible; he is passed over, and a crew of the captain
  // alone gives -1.
  captain.dic_stat[e_EffectType::Strength] = 99;
  first.dic_stat[e_EffectType::Strength] = 4;
  second.dic_stat[e_EffectType::Strength] = 9;
  third.dic_stat[e_EffectType::Strength] = 9;
  first.dic_buff[e_EffectType::Strength] = 50;  // buffs do not count
  second.state = eSailorState::Missing;         // nor does the state
  const std::vector<d_Sailor*> crew = {&captain, &first, &second, &third};
  const auto& rows = *l_EventChoice::List();
  EXPECT_EQ(DataCalculator::Calc_RevoltSailor(rows[0], crew), 2) << "highest; the tie keeps the earlier";
  EXPECT_EQ(DataCalculator::Calc_RevoltSailor(rows[1], crew), 1) << "lowest";
  EXPECT_EQ(DataCalculator::Calc_RevoltSailor(rows[2], crew), 1) << "0: the first sailor";
  EXPECT_EQ(DataCalculator::Calc_RevoltSailor(rows[0], {&captain}), -1);
  // This test loaded the choice table itself, so it also releases it.
  l_EventChoice::Unload();
}

TEST_F(CrewCalculatorTest, DailySpeedIsNegativeAndSmallerOnTheWayBack) {
  for (d_Sailor* sailor : Crew()) sailor->dic_stat[e_EffectType::Sailing] = 3;  // S = 9
  struct Case {
    bool returning;
    e_WeatherType weather;
    float factor;
  };
  for (const Case& c : {Case{false, e_WeatherType::Clean, 1.0f}, Case{true, e_WeatherType::Clean, 0.5f},
                        Case{false, e_WeatherType::Storm, 0.4f}, Case{true, e_WeatherType::Rain, 0.3f}}) {
    voyage.is_returning = c.returning;
    voyage.data_weather.cur_weather = c.weather;
    // Setting the seed, rolling once and setting the same seed again reveals the die that
    // Calc_SailSpeed will roll. This holds as long as that die is its first random draw.
    GameUtility::SetSeed(3);
    const int die = GameUtility::RandomDice();
    GameUtility::SetSeed(3);
    const int speed = DataCalculator::Calc_SailSpeed(voyage, ship);
    // The result is cut to a whole number, not rounded. With a die of 3 on a rainy way back: 1 +
    // 12 / 10 = 2.2, times 30 is 66, times 0.3 is 19.8, which becomes 19 and is returned as -19.
    const int expected = static_cast<int>((1.0f + (9.0f + static_cast<float>(die)) / 10.0f) * 30.0f * c.factor);
    EXPECT_EQ(speed, c.returning ? -expected : expected) << "die " << die;
  }
}

// The figure grows in a straight line from 60 for a whole hull to 90 for a sunken one. At 20 of 40
// half the hull is gone, so half of the extra 30 is added: 75.
TEST_F(CrewCalculatorTest, RepairTakesLongerTheMoreTheHullIsDamaged) {
  EXPECT_EQ(DataCalculator::Calc_RepairShip(ship), 60);
  ship.durability = 20;
  EXPECT_EQ(DataCalculator::Calc_RepairShip(ship), 75);
  ship.durability = 0;
  EXPECT_EQ(DataCalculator::Calc_RepairShip(ship), 90);
}

TEST_F(CrewCalculatorTest, MoraleCureGivesTheSlotsShareUpToTheMaximum) {
  d_TavernSlot slot;
  slot.Initialize(*l_Port::First([](const l_Port& row) { return row.Id() == 2; }));  // 40 %
  captain.cur_morale = 50;
  captain.state = eSailorState::MoraleCure;
  // The 40 % is taken from the maximum of 100 and not from the current 50: 50 + 40 = 90. The
  // second call would reach 130 and stops at 100. It also works on a sailor already back in
  // Default.
  DataCalculator::Calc_MoraleCure(captain, slot);
  EXPECT_EQ(captain.cur_morale, 90);
  EXPECT_EQ(captain.state, eSailorState::Default);
  DataCalculator::Calc_MoraleCure(captain, slot);
  EXPECT_EQ(captain.cur_morale, 100);
}

// Disease alone gives 50 and 60, and an injury adds 30 and 90. The same condition twice counts
// once, and items that cannot be cured or need no cure add nothing.
TEST_F(CrewCalculatorTest, ClinicCureSumsTheCurableConditions) {
  using Cure = DataCalculator::ClinicCure;
  struct Case {
    std::vector<std::int32_t> conditions;
    Cure expected;
  };
  const Case cases[] = {
      {{RulesTables::kDisease}, Cure{50, 60}},
      {{RulesTables::kDisease, RulesTables::kInjury}, Cure{80, 150}},
      {{RulesTables::kDisease, RulesTables::kDisease}, Cure{50, 60}},
      {{RulesTables::kIncurable, RulesTables::kBlessing}, Cure{0, 0}},
  };
  for (const Case& c : cases) {
    // A new sailor per case, so that conditions do not pile up from one case to the next.
    d_Sailor sailor;
    sailor.initialize(5, "Sam", RulesTables::SailorRow(1));
    for (const std::int32_t id : c.conditions) sailor.AddItem(RulesTables::ItemOf(id));
    EXPECT_EQ(DataCalculator::Calc_ClinicCureCost(sailor), c.expected) << c.conditions.size();
  }
}

TEST_F(CrewCalculatorTest, MissingSailorsReturnWithTenPercentPerLevel) {
  std::vector<d_Log> log;
  first.OnMissing();
  // Ten percent per level makes level 10 certain to return, so this part needs no seed.
  first.lv = 10;
  DataCalculator::Calc_ReturnMissingSailor({&first}, log);
  EXPECT_EQ(first.state, eSailorState::Default);
  EXPECT_EQ(first.cur_morale, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Type, eLogType::Return_Sailor);
  EXPECT_EQ(log[0].sailor_index, first.uid);
  EXPECT_TRUE(log[0].is_port);

  // At level 1 the chance is one in ten, so 2000 trials give about 200 returns with a standard
  // deviation near 13. The bounds of 140 and 260 lie more than four deviations away, which makes a
  // failure by bad luck very rare.
  int returned = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    // A sailor who came back is in Default, so he is made missing again before the next trial.
    second.state = eSailorState::Missing;
    log.clear();
    DataCalculator::Calc_ReturnMissingSailor({&second}, log);
    returned += second.state == eSailorState::Default ? 1 : 0;
    EXPECT_EQ(log.size(), second.state == eSailorState::Default ? 1u : 0u);
  }
  EXPECT_GT(returned, 140);
  EXPECT_LT(returned, 260) << "a level-1 sailor: about 200 of 2000";
}

TEST_F(CrewCalculatorTest, SpeechLinesFitTheSpeakerAndTheirConditions) {
  struct Case {
    const d_Sailor* speaker;
    e_DialogueTrigerType trigger;
    bool at_sea;
    std::int32_t gift;
    std::int32_t expected_id;  // 0: no line
  };
  d_Sailor renegade;
  renegade.initialize(7, "Ned", RulesTables::SailorRow(3));
  voyage.sail_days = 3;
  const Case cases[] = {
      {&captain, e_DialogueTrigerType::Gift, false, 13, 1},
      {&first, e_DialogueTrigerType::Gift, false, 13, 2},
      {&first, e_DialogueTrigerType::Gift, false, 14, 0},
      {&first, e_DialogueTrigerType::Gift, true, 14, 3},
      {&first, e_DialogueTrigerType::Bonus, false, 0, 0},
      {&first, e_DialogueTrigerType::Refuse, false, 0, 0},
      {&renegade, e_DialogueTrigerType::Gift, true, 13, 0},
  };
  // The line is drawn at random, but each case leaves at most one that fits, so the id can be
  // compared exactly. Port is expressed by passing null for both the voyage and the ship.
  for (const Case& c : cases) {
    const l_Dialogue* line = DataCalculator::Calc_RandomDialogue(*c.speaker, c.trigger, c.at_sea ? &voyage : nullptr,
                                                                 c.at_sea ? &ship : nullptr, c.gift);
    EXPECT_EQ(line ? line->ID() : 0, c.expected_id) << c.speaker->name << " " << static_cast<int>(c.trigger);
  }
}

TEST_F(CrewCalculatorTest, ConditionsNeedAVoyageExceptMoraleAndItems) {
  using Type = e_DialogueConditionType;
  first.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  ship.durability = 10;  // 25 %
  voyage.data_weather.cur_weather = e_WeatherType::Rain;
  voyage.sail_total_distance = 40;
  struct Case {
    Type type;
    std::int32_t unit;
    std::int32_t value;
    bool in_port;
    bool at_sea;
  };
  const std::int32_t level = first.GetMoraleLevel();
  // Each case is checked twice, without and with a voyage. The unit selects the comparison:
  // distance 40 passes unit 1 against 39, and a hull at 10 of 40, or 25 %, passes unit -1 against
  // 26 and unit 0 against 25.
  const Case cases[] = {
      {Type::Weather, 0, 3, false, true},
      {Type::SailingDistance, 1, 39, false, true},
      {Type::ShipHP, -1, 26, false, true},
      {Type::ShipHP, 0, 25, false, true},
      {Type::Morale, 0, level, true, true},
      {Type::ItemBuffID, 0, RulesTables::kCompass, true, true},
      {Type::ItemBuffID, 0, RulesTables::kPebble, false, false},
      {Type::None, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataCalculator::check_condition(c.type, c.unit, c.value, first, nullptr, nullptr, 0), c.in_port)
        << static_cast<int>(c.type);
    EXPECT_EQ(DataCalculator::check_condition(c.type, c.unit, c.value, first, &voyage, &ship, 0), c.at_sea)
        << static_cast<int>(c.type);
  }
  // Only the sign of the first argument counts: negative asks for less, 0 for equal, positive for
  // more, so 5 acts like 1. Both limits are strict. Fractions are kept, so 3.5 is more than 3 and
  // not equal to it.
  EXPECT_TRUE(DataCalculator::get_value(-1, 2, 3));
  EXPECT_FALSE(DataCalculator::get_value(-1, 3, 3));
  EXPECT_TRUE(DataCalculator::get_value(0, 3, 3));
  EXPECT_TRUE(DataCalculator::get_value(5, 4, 3));
  EXPECT_TRUE(DataCalculator::get_value(1, 3.5f, 3));
  EXPECT_FALSE(DataCalculator::get_value(0, 3.5f, 3));
}

}  // namespace
}  // namespace tidebook
