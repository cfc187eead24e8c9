/*
 * Checks how event choices are judged and how the results of an event node change a voyage. Some
 * tests ask who may take a choice, others follow a passed or failed check to its next node, and
 * the rest apply a node through Reward and read back the story. A node's results run in order on
 * shared crew, ship and wallet records, so an early death or sinking affects later ones. The log
 * keeps growing across rewards, so tests that apply a second node clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "rules/DataCalculator.h"
#include "services/utility/GameUtility.h"
#include "support/VoyageTables.h"
#include "services/utility/EnumNames.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_ItemBuff.h"

namespace tidebook {
namespace {

using testing::VoyageStory;
using testing::VoyageTables;

// Keeps the order of the input, so comparisons check order as well as membership. The captain has
// uid -1 and crew index i has uid i - 1, so crew(3) appears as 2.
std::vector<std::int32_t> UidsOf(const std::vector<d_Sailor*>& sailors) {
  std::vector<std::int32_t> uids;
  for (const d_Sailor* sailor : sailors) uids.push_back(sailor->uid);
  return uids;
}

// Log lines as "Type:index:value" for compact comparisons.
std::vector<std::string> Lines(const std::vector<d_Log>& logs) {
  std::vector<std::string> lines;
  for (const d_Log& log : logs) {
    lines.push_back(std::to_string(static_cast<int>(log.Type)) + ":" + std::to_string(log.sailor_index) + ":" +
                    std::to_string(log.value));
  }
  return lines;
}

std::string Line(eLogType type, std::int32_t index, std::int32_t value) {
  return std::to_string(static_cast<int>(type)) + ":" + std::to_string(index) + ":" + std::to_string(value);
}

// The id has to be in the loaded item table, since the row found is dereferenced straight away.
d_Item ItemOf(std::int32_t id) {
  d_Item item;
  item.Initialize(*l_ItemBuff::First([id](const l_ItemBuff& row) { return row.Id() == id; }));
  return item;
}

class EventCalculatorTest : public ::testing::Test {
 protected:
  // The node has to be set first: the calculation gets no node id and finds the node through the
  // records it is given. Its log lines are added to the event's default log.
  void Reward(std::int32_t node_id) {
    at_sea_.AtNode(node_id);
    DataCalculator::Calc_EventNodeReward(at_sea_.story(), at_sea_.voyage(), at_sea_.wallet(), at_sea_.ship());
  }
  std::vector<std::string> DefaultLines() { return Lines(at_sea_.event().list_default_log); }

  VoyageTables tables_;
  VoyageStory at_sea_{3};
};

// Both conditions have to hold for the same person. crew(1) brings the Strength and crew(2) the
// Sailing, but together they do not count; crew(3) has 6 and 6 and is the one offered.
TEST_F(EventCalculatorTest, TwoSailorConditionsMustBeMetByOneSailor) {
  // Choice 201 asks for Strength 5 and Sailing 5.
  VoyageStory::SetStat(at_sea_.crew(1), e_EffectType::Strength, 5);
  VoyageStory::SetStat(at_sea_.crew(2), e_EffectType::Sailing, 5);
  VoyageStory::SetStat(at_sea_.crew(3), e_EffectType::Strength, 6);
  VoyageStory::SetStat(at_sea_.crew(3), e_EffectType::Sailing, 6);
  auto condition = DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(201), at_sea_.story());
  EXPECT_TRUE(condition.is_only_sailor);
  EXPECT_TRUE(condition.is_possibility);
  EXPECT_EQ(UidsOf(condition.sailors), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(condition.sub_sailors.empty());

  // Losing crew(3) leaves no free sailor with both stats. He is absent from sub_sailors too,
  // although his 6 and 6 would meet either condition.
  at_sea_.crew(3).OnMissing();
  condition = DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(201), at_sea_.story());
  EXPECT_FALSE(condition.is_possibility) << "only free sailors count";
  EXPECT_TRUE(condition.sailors.empty());
  EXPECT_EQ(UidsOf(condition.sub_sailors), (std::vector<std::int32_t>{0, 1})) << "who meets either";
}

// A condition on stores or hull narrows nobody down, so the captain and the three hands are all
// returned. Adding a sailor condition, as choice 202 does, narrows the list again.
TEST_F(EventCalculatorTest, PartyConditionsOfferTheWholeCrew) {
  // Choice 204: Food 10 and ShipHP 40 (the hull is 40, food 100).
  auto condition = DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(204), at_sea_.story());
  EXPECT_FALSE(condition.is_only_sailor);
  EXPECT_TRUE(condition.is_possibility);
  EXPECT_EQ(condition.sailors.size(), 4u);
  at_sea_.ship().AddDurability(-1);
  EXPECT_FALSE(DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(204), at_sea_.story()).is_possibility);

  // Choice 202: Gold 50 (port and voyage gold together) and Strength 5.
  VoyageStory::SetStat(at_sea_.crew(2), e_EffectType::Strength, 5);
  at_sea_.story().data_wallet.gold = 30;
  at_sea_.story().data_wallet.gold_sail = 20;
  // Limits are inclusive: 30 + 20 is exactly the 50 asked for, while 30 + 19 = 49 closes the
  // choice even though a sailor still has the Strength.
  condition = DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(202), at_sea_.story());
  EXPECT_TRUE(condition.is_possibility);
  EXPECT_EQ(UidsOf(condition.sailors), (std::vector<std::int32_t>{1}));
  at_sea_.story().data_wallet.gold_sail = 19;
  EXPECT_FALSE(DataCalculator::Calc_ChoiceCondition(&VoyageTables::Choice(202), at_sea_.story()).is_possibility);

  EXPECT_FALSE(DataCalculator::Calc_ChoiceCondition(nullptr, at_sea_.story()).is_possibility);
}

TEST_F(EventCalculatorTest, SingleConditions) {
  at_sea_.ship().AddCargo(VoyageTables::kSpice);
  at_sea_.crew(2).AddItem(ItemOf(VoyageTables::kCompass));
  at_sea_.crew(3).AddItem(ItemOf(VoyageTables::kDisease));
  at_sea_.crew(1).AddLevel(1);
  at_sea_.crew(3).SetSubClass(e_ClassType::Renegade);
  struct Case {
    e_ConditionType type;
    std::int32_t value;
    bool possible;
    std::vector<std::int32_t> uids;
  };
  // A possible row without uids is one that depends on no sailor. Level 2, the compass and the sub
  // class each pick out the hand prepared for it above, while Morale 3 is met by all four, captain
  // first. The last two rows show that a sub class of Renegade does not count as a main class.
  const std::vector<Case> cases = {
      {e_ConditionType::None, 0, true, {}},
      {e_ConditionType::Food, 100, true, {}},
      {e_ConditionType::Food, 101, false, {}},
      {e_ConditionType::ShipGun, 1, true, {}},
      {e_ConditionType::ShipMaxHP, 41, false, {}},
      {e_ConditionType::Cargo, VoyageTables::kSpice, true, {}},
      {e_ConditionType::Cargo, VoyageTables::kSilk, false, {}},
      {e_ConditionType::Level, 2, true, {0}},
      {e_ConditionType::Morale, 3, true, {-1, 0, 1, 2}},
      {e_ConditionType::Itembuff, VoyageTables::kCompass, true, {1}},
      {e_ConditionType::Itembuff, VoyageTables::kDisease, false, {}},  // a condition is no item
      {e_ConditionType::SubClass, static_cast<std::int32_t>(e_ClassType::Renegade), true, {2}},
      {e_ConditionType::MainClass, static_cast<std::int32_t>(e_ClassType::Renegade), false, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(EnumName(each.type)) + " " + std::to_string(each.value));
    const auto condition = DataCalculator::Calc_ChoiceCondition_2(each.type, each.value, at_sea_.story());
    EXPECT_EQ(condition.is_possibility, each.possible);
    EXPECT_EQ(UidsOf(condition.sailors), each.uids);
  }
}

// The arguments are whether the check passed, the crew's luck and the choice. With luck 0 a hidden
// node depends on the choice's own chance alone, which makes these answers certain.
TEST_F(EventCalculatorTest, TheNextNodeAfterACheck) {
  // 201 has no failure node: a failure goes the success way.
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(false, 0, VoyageTables::Choice(201))->ID(), 101);
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(false, 0, VoyageTables::Choice(202))->ID(), 102);
  // 203 always finds its hidden success node; 204 never, but always its hidden failure node.
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(true, 0, VoyageTables::Choice(203))->ID(), 108);
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(false, 0, VoyageTables::Choice(203))->ID(), 102);
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(true, 0, VoyageTables::Choice(204))->ID(), 101);
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(false, 0, VoyageTables::Choice(204))->ID(), 108);
  // A node id without a row gives null, so a caller has to test the result before using it.
  EXPECT_EQ(DataCalculator::Calc_NextEventNode(true, 0, VoyageTables::Choice(207)), nullptr)
      << "node 777 does not exist";
}

// The chance is the base plus luck times ratio over 100, floored and held to 0..100. So 5 + 7 * 30
// / 100 = 7.1 gives 7, 90 + 20 is cut to 100, and -30 + 5 is raised to 0.
TEST(HiddenNodeRateTest, LuckRaisesTheChanceWithinZeroToHundred) {
  EXPECT_EQ(DataCalculator::Calc_HiddenNodeRate(0, 40, 50), 20);
  EXPECT_EQ(DataCalculator::Calc_HiddenNodeRate(5, 7, 30), 7) << "2.1 is floored";
  EXPECT_EQ(DataCalculator::Calc_HiddenNodeRate(90, 40, 50), 100);
  EXPECT_EQ(DataCalculator::Calc_HiddenNodeRate(-30, 10, 50), 0);
}

TEST_F(EventCalculatorTest, ACrewLuckOfFortyAtRatioFiftyFindsTheHiddenNodeOnceInFive) {
  GameUtility::SetSeed(3);
  const l_EventChoice& choice = VoyageTables::Choice(208);  // hideSuccess 0, ratio 50
  int hidden = 0;
  constexpr int kDraws = 5000;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (DataCalculator::Calc_NextEventNode(true, 40, choice)->ID() == 108) ++hidden;
  }
  // The expected chance is 0 + 40 * 50 / 100 = 20 percent. Over 5000 draws the standard deviation
  // is about 0.006, so the margin of 0.03 is roughly five of them.
  EXPECT_NEAR(hidden / static_cast<double>(kDraws), 0.20, 0.03);
}

// Who receives a node's results depends on the crew's state when the node begins, so the captain
// is still paid after dying in it. Reaching a level is logged as a Level line, with no Exp line
// beside it.
TEST_F(EventCalculatorTest, ACaptainKilledByTheFirstResultStillGetsTheLaterOnes) {
  Reward(101);  // death of the captain, then 150 experience for him
  EXPECT_EQ(at_sea_.crew(0).state, eSailorState::Death);
  EXPECT_EQ(at_sea_.crew(0).lv, 2);
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::Unavailable, 0, 0), Line(eLogType::Level, 0, 1)}));
}

// The other side of that rule: crew(2) was lost before the node began, so he is left out of the
// experience and has no log line.
TEST_F(EventCalculatorTest, ASailorLostBeforeTheNodeGetsNothing) {
  at_sea_.crew(2).OnMissing();
  // This is a place in the voyage's crew, not a uid: 1 picks crew(1), whose uid is 0.
  at_sea_.event().select_sailor_index = 1;
  Reward(107);  // the chosen sailor goes missing, then everyone gains 20 experience
  EXPECT_EQ(at_sea_.crew(1).state, eSailorState::Missing);
  EXPECT_EQ(at_sea_.crew(1).exp, 20) << "lost by this node, still paid by it";
  EXPECT_EQ(at_sea_.crew(2).exp, 0);
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::Unavailable, 1, 0), Line(eLogType::Exp, 0, 20),
                                                      Line(eLogType::Exp, 1, 20), Line(eLogType::Exp, 3, 20)}));
}

// The hull of 40 is brought to 20, so 30 damage stops at 0. The log still shows the full -30,
// unlike gold and food, whose lines show what really moved. A sunken ship takes neither the -10
// nor the silk, which leaves a single line.
TEST_F(EventCalculatorTest, ShipDamageBeyondTheHullSinksItAndLaterShipResultsDoNothing) {
  at_sea_.ship().AddDurability(-20);
  Reward(102);  // -30 on 20, then -10 and a silk cargo
  EXPECT_EQ(at_sea_.ship().durability, 0);
  EXPECT_TRUE(at_sea_.ship().list_cargo_id.empty());
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::ShipSunken, 0, -30)}));
}

// 40 - 30 leaves 10 and is logged as a plain loss; the next 10 brings the hull to exactly 0, which
// already counts as sinking.
TEST_F(EventCalculatorTest, ShipDamageWithinTheHullLogsTheChange) {
  Reward(102);
  EXPECT_EQ(at_sea_.ship().durability, 0) << "40 - 30 - 10";
  EXPECT_EQ(DefaultLines(),
            (std::vector<std::string>{Line(eLogType::ShipHP, 0, -30), Line(eLogType::ShipSunken, 0, -10)}));
}

// Gold stops at 0 and food at 100, so -100 on 60 is recorded as -60 and +50 on 80 as 20. The
// capture and the log have to agree on these amounts.
TEST_F(EventCalculatorTest, AResultLogsWhatItReallyTookOrGave) {
  at_sea_.wallet().gold_sail = 60;
  at_sea_.wallet().food = 80;
  Reward(103);  // gold -100, food +50 on 80 of 100
  EXPECT_EQ(at_sea_.wallet().gold_sail, 0);
  EXPECT_EQ(at_sea_.wallet().food, 100);
  EXPECT_EQ(at_sea_.event().data_capture.gold, -60) << "only the gold there was";
  EXPECT_EQ(at_sea_.event().data_capture.food, 20) << "only the food that fitted";
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::Gold, 0, -60), Line(eLogType::Food, 0, 20)}));

  at_sea_.event().list_default_log.clear();
  Reward(103);
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{})) << "an empty purse loses nothing and says nothing";

  at_sea_.event().list_default_log.clear();
  at_sea_.crew(1).AddLevel(1);  // the top level: experience has nowhere to go
  Reward(107);  // the chosen sailor goes missing, then everyone gains 20 experience
  const std::vector<std::string> lines = DefaultLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line(eLogType::Exp, 1, 20)), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line(eLogType::Exp, 2, 20)), 1);
}

TEST_F(EventCalculatorTest, CargoResultsLogWhatChanged) {
  Reward(104);  // remove a spice (none aboard), add a silk
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::AddCargo, 0, VoyageTables::kSilk)}));
  // The first silk is still aboard, so the hold is now silk, spice, spice. The reward removes one
  // spice, not both, and puts the new silk at the end.
  at_sea_.ship().AddCargo(VoyageTables::kSpice);
  at_sea_.ship().AddCargo(VoyageTables::kSpice);
  at_sea_.event().list_default_log.clear();
  Reward(104);
  EXPECT_EQ(at_sea_.ship().list_cargo_id,
            (std::vector<std::int32_t>{VoyageTables::kSilk, VoyageTables::kSpice, VoyageTables::kSilk}));
  EXPECT_EQ(DefaultLines(), (std::vector<std::string>{Line(eLogType::RemoveCargo, 0, VoyageTables::kSpice),
                                                      Line(eLogType::AddCargo, 0, VoyageTables::kSilk)}));
  EXPECT_EQ(at_sea_.story().data_achievement.dic_achi_cargo[VoyageTables::kSilk], 2);
}

TEST_F(EventCalculatorTest, UnlocksAndPetsLogOnlyWhatIsNew) {
  Reward(105);  // unlock the Brigantine, add pet 1
  // The ship at place 1 of list_ship is logged as 2, so the logged value is not its place in the
  // list.
  EXPECT_FALSE(at_sea_.story().list_ship[1].is_lock);
  EXPECT_EQ(DefaultLines(),
            (std::vector<std::string>{Line(eLogType::ShipUnlocking, 0, 2), Line(eLogType::AddPet, 0, 1)}));
  at_sea_.event().list_default_log.clear();
  Reward(105);
  EXPECT_TRUE(at_sea_.event().list_default_log.empty()) << "already unlocked, already owned";
}

TEST_F(EventCalculatorTest, SailorResultsRecordTheirChangesForTheSummary) {
  at_sea_.event().select_sailor_index = 2;
  Reward(106);  // strength +5 and -5, a compass, then death
  d_SailCapture& capture = at_sea_.event().data_capture;
  // +5 and -5 add up to 0 but the entry stays, as at() would throw without it. The log keeps the
  // two steps apart.
  EXPECT_EQ(capture.sailor3_effect.at(e_EffectType::Strength), 0);
  EXPECT_EQ(capture.sailor3_add_item, (std::vector<std::int32_t>{VoyageTables::kCompass}));
  EXPECT_EQ(at_sea_.crew(2).state, eSailorState::Death);
  EXPECT_EQ(DefaultLines(),
            (std::vector<std::string>{Line(eLogType::Effect_Sailor, 2, 5), Line(eLogType::Effect_Sailor, 2, -5),
                                      Line(eLogType::AddItem, 2, VoyageTables::kCompass),
                                      Line(eLogType::Unavailable, 2, 0)}));
}

// The captain cannot go missing, so the third result leaves his state alone and writes nothing:
// three results, two log lines.
TEST_F(EventCalculatorTest, AShipEffectAndTheCaptainWhoCannotGoMissing) {
  Reward(109);  // ship Gun +1, a compass for the captain, the captain missing
  EXPECT_EQ(at_sea_.ship().GetStat(e_EffectType::Gun), 2);
  EXPECT_EQ(at_sea_.event().data_capture.ship_effect.at(e_EffectType::Gun), 1);
  EXPECT_EQ(at_sea_.crew(0).state, eSailorState::Default);
  const std::vector<d_Log>& logs = at_sea_.event().list_default_log;
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].Type, eLogType::Effect_Ship);
  EXPECT_EQ(logs[0].effect_type, e_EffectType::Gun);
  EXPECT_EQ(logs[1].Type, eLogType::AddItem);
}

// Five lines are expected: one for the sub class, then one morale line for each of the captain and
// the three hands. Result 999 has no row and leaves no line.
TEST_F(EventCalculatorTest, MoraleAndSubClassResultsAndAnUnknownResultRow) {
  at_sea_.event().select_sailor_index = 1;
  Reward(110);  // sub class Renegade for the chosen, a morale level down for all, result 999 skipped
  EXPECT_EQ(at_sea_.crew(1).sub_type, e_ClassType::Renegade);
  EXPECT_EQ(at_sea_.event().data_capture.sailor_class.at(1), e_ClassType::Renegade);
  const std::vector<d_Log>& logs = at_sea_.event().list_default_log;
  ASSERT_EQ(logs.size(), 5u);
  EXPECT_EQ(logs[0].Type, eLogType::SubClass);
  EXPECT_EQ(logs[0].next_value, static_cast<std::int32_t>(e_ClassType::Renegade));
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(logs[static_cast<std::size_t>(index) + 1].Type, eLogType::Morale);
    EXPECT_EQ(logs[static_cast<std::size_t>(index) + 1].pre_value, 3);
    EXPECT_EQ(logs[static_cast<std::size_t>(index) + 1].next_value, 2);
  }
}

}  // namespace
}  // namespace tidebook
