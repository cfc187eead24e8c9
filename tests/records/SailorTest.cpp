/*
 * Checks the rules of d_Sailor: stats, experience, morale, items, daily life at sea and survival
 * of a save. The fixture fills the static game tables with a few rows and sets tuning values, and
 * each test builds a captain or recruit from row 1, drives it through calls such as AddExp,
 * AddItem or OnNextDay, and reads its public fields. Those tables are shared by the whole process,
 * so the fixture unloads them after each test. The expected numbers follow from the fixture's rows
 * and tuning, so a change there shifts them in several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CrewEffectTables.h"
#include "records/RecordJson.h"
#include "records/d_Sailor.h"
#include "services/utility/GameUtility.h"
#include "support/ShippedHeader.h"
#include "support/TuningTable.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"
#include "tables/l_Effect.h"
#include "support/EffectTypeTable.h"
#include "tables/l_EffectType.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"

namespace tidebook {
namespace {

// Three levels of one class; percentage effects (Refuse, Leave, Food_Consume, Earn_Morale)
// read around 100; a disease that cures in 3 days, a blessing, a starving row and a knife.
class SailorTest : public ::testing::Test {
 protected:
  // Each LoadFromCSV comes before the ListToDictionary of the same table, since the dictionary is
  // built from the loaded list.
  SailorTest() {
    l_EffectType::LoadFromCSV(testing::EffectTypeTable());
    l_EffectType::ListToDictionary();
    // The numbers return in the tests: Luck 2 lifts the captain from 2 to 4, Strength 5 makes 6
    // into 11 with item 13, and Morale -40 brings the ceiling of 100 down to 60 with item 10.
    l_Effect::LoadFromCSV(testing::EffectTable({{e_EffectType::Luck, 2},
                                                {e_EffectType::Strength, 5},
                                                {e_EffectType::Morale, -40},
                                                {e_EffectType::Combat, 3}}));
    l_Effect::ListToDictionary();
    l_LinkBuff::LoadFromCSV(testing::LinkBuffTable({{e_EffectType::Crew_Combat, e_EffectType::Combat}}));
    l_LinkBuff::ListToDictionary();
    // Level 2 needs 100 experience and level 3 another 200. Each of those rows adds one Strength
    // and one crew place, so a captain goes from 6 and 3 at level 1 to 8 and 5 at level 3.
    l_Sailor::LoadFromCSV(testing::FixtureTable("l_Sailor",
        {"1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,3,100,1,0,0",
         "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0",
         "3,Buccaneer,3,200,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0"}));
    l_SailorAsset::LoadFromCSV(testing::FixtureTable("l_SailorAsset", {"7,Buccaneer,Buccaneer_A"}));
    l_BaseMoraleCheck::LoadFromCSV(testing::MoraleCheckTable({{1, 0, 100, 100, 50, 0},
                                                              {2, 0, 0, 0, 20, 0},
                                                              {3, 0, 0, 0, 10, 0},
                                                              {4, 0, 0, 0, 5, 10},
                                                              {5, 0, 0, 0, 0, 10},
                                                              {6, 0, 0, 0, 0, 10}}));
    l_BaseMoraleCheck::ListToDictionary();
    l_ItemBuff::LoadFromCSV(testing::FixtureTable("l_ItemBuff",
        {"10,0,0,Disease,i,3,0,0,-1,5,50,60,0",
         "11,0,0,BlessCurse,i,1,0,0,1,-1,0,0,0",
         "12,0,0,Starving,i,0,0,0,-1,-1,0,0,0",
         "13,0,0,Item,i,2,4,0,-1,-1,0,0,30"}));
    l_Chapter::LoadFromCSV(testing::FixtureTable("l_Chapter", {"1,0,0,c,0,1,3,2,1,2"}));
    // Recruits are rolled at random, so a fixed seed keeps the rolls the same from run to run.
    GameUtility::SetSeed(7);
  }
  // The tables are static and outlive the fixture; rows left behind would be seen by the next test
  // in the process. Sailors made in a test body are gone by now, so none outlives its rows.
  ~SailorTest() override {
    l_EffectType::Unload();
    l_Effect::Unload();
    l_LinkBuff::Unload();
    l_Sailor::Unload();
    l_SailorAsset::Unload();
    l_BaseMoraleCheck::Unload();
    l_ItemBuff::Unload();
    l_Chapter::Unload();
  }

  // Turns a level counted from 1 into a list index counted from 0, which holds while the l_Sailor
  // rows are loaded in level order. Level 0 is not allowed: it would wrap to a huge index.
  const l_Sailor& Row(int level) const { return (*l_Sailor::List())[static_cast<std::size_t>(level - 1)]; }
  // The id must be one of the loaded rows, 10 to 13, because the result is dereferenced straight
  // away.
  const l_ItemBuff& Buff(int id) const {
    return *l_ItemBuff::First([id](const l_ItemBuff& row) { return row.Id() == id; });
  }
  // Returns a new item on each call, so calling it twice with one id gives two separate copies of
  // the same item.
  d_Item ItemOf(int id) const {
    d_Item item;
    item.Initialize(Buff(id));
    return item;
  }
  // Index -1 is what makes this sailor the captain: it takes the row's stats unrolled, has asset
  // id -1, and appears as sailor_index -1 in logs.
  d_Sailor Captain() const {
    d_Sailor captain;
    captain.initialize(-1, "Anne", Row(1));
    return captain;
  }
  // Index 0 makes an ordinary crew member, whose stats are rolled and who gets an asset row.
  d_Sailor Recruit() const {
    d_Sailor recruit;
    recruit.initialize(0, "Tom", Row(1));
    return recruit;
  }

  // Members are built before the constructor body runs and destroyed after the destructor body, so
  // the tuning is in force from table loading to unloading. Morale1 to Morale5 are the upper ends
  // of morale levels 1 to 5, and anything above 95 is level 6.
  testing::TuningTable tuning{testing::TuningTable::Entries{
      {"Morale1", "20"}, {"Morale2", "40"}, {"Morale3", "60"}, {"Morale4", "80"}, {"Morale5", "95"},
      {"MoraleDefault", "70"}, {"BaseFoodConsumption", "5"}, {"SailFoodVariation", "10"},
      {"BaseMoraleVarience", "10"}, {"BaseFoodToMorale", "1"}, {"StarvingDay", "2"}, {"ExpBonusPer", "50"}}};
};

TEST_F(SailorTest, CaptainTakesTheRowAsItStandsAndRecruitsRollBelowIt) {
  const d_Sailor captain = Captain();
  EXPECT_EQ(captain.GetBaseStat(e_EffectType::Strength), 6);
  EXPECT_EQ(captain.GetBaseStat(e_EffectType::Luck), 4) << "the captain effect adds 2 luck";
  EXPECT_EQ(captain.MaxCrew(), 3);
  EXPECT_EQ(captain.aid, -1);
  EXPECT_TRUE(captain.is_on_board);
  EXPECT_EQ(captain.cur_morale, 70);
  EXPECT_EQ(captain.AssetName(), "Buccaneer");

  // One roll could land in range by luck, so thirty are drawn. Strength must stay between 1 and
  // the row's 6.
  for (int i = 0; i < 30; ++i) {
    const d_Sailor recruit = Recruit();
    EXPECT_GE(recruit.GetBaseStat(e_EffectType::Strength), 1);
    EXPECT_LE(recruit.GetBaseStat(e_EffectType::Strength), 6);
    // The row gives 0 for this stat, and a roll must leave it at 0 instead of lifting it to the
    // minimum of 1.
    EXPECT_EQ(recruit.GetBaseStat(e_EffectType::Fishing), 0);
    EXPECT_EQ(recruit.aid, 7);
    EXPECT_EQ(recruit.AssetName(), "Buccaneer_A");
  }
}

TEST_F(SailorTest, ExperienceMovesSeveralLevelsBothWays) {
  d_Sailor sailor = Captain();
  // 350 pays 100 for level 2 and 200 for level 3, and the remaining 50 is dropped because no level
  // follows.
  EXPECT_EQ(sailor.AddExp(350), eExpState::LevelUp);
  EXPECT_EQ(sailor.lv, 3);
  EXPECT_EQ(sailor.earn_lv, 2);
  EXPECT_EQ(sailor.exp, 0) << "held at 0 at the top level";
  EXPECT_EQ(sailor.GetBaseStat(e_EffectType::Strength), 8);
  EXPECT_EQ(sailor.MaxCrew(), 5);

  EXPECT_EQ(sailor.AddExp(-250), eExpState::LevelDown);
  EXPECT_EQ(sailor.lv, 1);
  // earn_lv holds the change made by the latest call; a running total would be 0 here.
  EXPECT_EQ(sailor.earn_lv, -2);
  EXPECT_EQ(sailor.exp, 50) << "each lost row's need is added back: -250 + 200 + 100";
  EXPECT_EQ(sailor.GetBaseStat(e_EffectType::Strength), 6);

  // Level 1 has no row below it, so 50 - 500 is held at 0, and the state is Default because the
  // level did not change.
  EXPECT_EQ(sailor.AddExp(-500), eExpState::Default);
  EXPECT_EQ(sailor.lv, 1);
  EXPECT_EQ(sailor.exp, 0);

  sailor.AddLevel(2);
  EXPECT_EQ(sailor.lv, 3);
  // Unlike the loss of experience above, a negative step through AddLevel does not bring a sailor
  // down from the top level.
  sailor.AddLevel(-1);
  EXPECT_EQ(sailor.lv, 3) << "nothing at all at the top level";
}

TEST_F(SailorTest, MoraleLevelsStopAtTheirEnds) {
  d_Sailor sailor = Captain();
  struct Case {
    int morale;
    int input;
    int expected_level;
    int expected_morale;
  };
  // 50 lies in level 3, which runs from 41 to 60. A step lands on the lowest morale of the new
  // level: up gives 61, down gives 21, and a step of 0 still moves 50 to 41. At the ends the level
  // stays put, with morale at 100 or 1.
  const Case cases[] = {
      {100, 1, 6, 100}, {1, -1, 1, 1}, {50, 1, 4, 61}, {50, -1, 2, 21}, {50, 0, 3, 41},
  };
  for (const Case& c : cases) {
    sailor.cur_morale = c.morale;
    sailor.AddMorale_Level(c.input);
    EXPECT_EQ(sailor.GetMoraleLevel(), c.expected_level) << c.morale << " " << c.input;
    EXPECT_EQ(sailor.cur_morale, c.expected_morale) << c.morale << " " << c.input;
  }
  // Plain amounts are held between 0 and 100: 90 + 30 stops at 100, and 100 - 500 stops at 0,
  // lower than the 1 that a step by level leaves.
  sailor.cur_morale = 90;
  sailor.AddMorale_Int(30, false);
  EXPECT_EQ(sailor.cur_morale, 100);
  sailor.AddMorale_Int(-500, false);
  EXPECT_EQ(sailor.cur_morale, 0);
}

TEST_F(SailorTest, ItemsCountOnceAndConditionsSortIntoTheirLists) {
  d_Sailor sailor = Captain();
  sailor.AddItem(ItemOf(13));
  sailor.AddItem(ItemOf(13));
  EXPECT_EQ(sailor.GetFinalStat(e_EffectType::Strength), 11) << "two copies of one item buff once";
  EXPECT_EQ(sailor.list_item.size(), 2u);

  // Full morale makes the ratio 1, so when the disease lowers the ceiling to 60 the current value
  // must follow to 60.
  sailor.cur_morale = 100;
  sailor.AddItem(ItemOf(10));
  EXPECT_EQ(sailor.GetFinalStat(e_EffectType::Morale), 60);
  EXPECT_EQ(sailor.cur_morale, 60) << "the morale ratio is kept";
  sailor.AddItem(ItemOf(11));
  EXPECT_EQ(sailor.list_debuff_curable.size(), 1u);
  EXPECT_EQ(sailor.list_buff.size(), 1u);
  EXPECT_TRUE(sailor.Is_Sick());

  // Curing removes the disease but must leave the blessing, which sits in the buff list and not
  // among the curable debuffs.
  sailor.CureItem();
  EXPECT_FALSE(sailor.Is_Sick());
  EXPECT_TRUE(sailor.Have_ItemBuff(11));
  EXPECT_TRUE(sailor.RemoveItem(13));
  EXPECT_FALSE(sailor.RemoveItem(99));
  EXPECT_EQ(ItemOf(13).GetCost(), 60);
}

TEST_F(SailorTest, StarvationComesOnTheStarvingDayAndGoesWithTheFirstMeal) {
  d_Sailor sailor = Captain();
  const l_Chapter& chapter = (*l_Chapter::List())[0];
  EXPECT_FALSE(sailor.Have_Debuff(e_BuffType::Starving));
  // No meal is set before either of the first two days. StarvingDay is 2, so the first passes
  // without effect and the second brings the condition.
  sailor.OnNextDay(1, 0, chapter);
  EXPECT_FALSE(sailor.Have_Debuff(e_BuffType::Starving));
  const std::vector<d_Log> second_day = sailor.OnNextDay(2, 0, chapter);
  EXPECT_TRUE(sailor.Have_Debuff(e_BuffType::Starving));
  ASSERT_FALSE(second_day.empty());
  EXPECT_EQ(second_day.back().Type, eLogType::AddItem);
  // 12 is the id of the starving row, so the day's last log entry names the condition just added.
  EXPECT_EQ(second_day.back().value, 12);

  sailor.food_consume = eFoodState::Normal;
  sailor.OnNextDay(3, 0, chapter);
  EXPECT_FALSE(sailor.Have_Debuff(e_BuffType::Starving));
}

TEST_F(SailorTest, FortitudeShortensNaturalCuresAndMinusOneNeverCures) {
  const l_Chapter& chapter = (*l_Chapter::List())[0];
  d_Sailor sailor = Captain();  // Fortitude 2: a 5-day disease goes after 3 days
  sailor.AddItem(ItemOf(10));
  sailor.AddItem(ItemOf(11));
  for (int day = 1; day <= 2; ++day) {
    // A meal is set before each day; without it starvation would join in on day 2 and blur what
    // this test measures.
    sailor.food_consume = eFoodState::Normal;
    sailor.OnNextDay(day, 0, chapter);
  }
  EXPECT_TRUE(sailor.Have_ItemBuff(10));
  sailor.food_consume = eFoodState::Normal;
  sailor.OnNextDay(3, 0, chapter);
  EXPECT_FALSE(sailor.Have_ItemBuff(10));
  EXPECT_TRUE(sailor.Have_ItemBuff(11)) << "a cure day of -1 never comes";

  std::vector<d_Log> port_logs;
  // A return to port is counted apart from days at sea: three days left the blessing in place, and
  // one return removes it and adds the single log entry checked below.
  sailor.OnReturnSail(port_logs);
  EXPECT_FALSE(sailor.Have_ItemBuff(11)) << "one voyage plus fortitude cures the blessing";
  ASSERT_EQ(port_logs.size(), 1u);
  EXPECT_TRUE(port_logs[0].is_port);
  EXPECT_EQ(port_logs[0].sailor_index, -1);
}

TEST_F(SailorTest, TheCaptainNeverRefusesOrDeserts) {
  const l_Chapter& chapter = (*l_Chapter::List())[0];
  d_Sailor captain = Captain();
  // The recruit is the control. It has the same morale and chapter and does go missing, which
  // shows that the table really triggers desertion and that the captain is exempt.
  d_Sailor recruit = Recruit();
  captain.cur_morale = 1;  // morale level 1 refuses and deserts every time
  recruit.cur_morale = 1;
  captain.OnNextDay(1, 0, chapter);
  recruit.OnNextDay(1, 1, chapter);
  EXPECT_FALSE(captain.is_refuse);
  EXPECT_EQ(captain.state, eSailorState::Default);
  EXPECT_EQ(captain.exp, 0);
  EXPECT_EQ(recruit.state, eSailorState::Missing);
  // Called directly, so the exemption has to hold inside OnMissing and not just in the daily check
  // that leads to it.
  captain.OnMissing();
  EXPECT_EQ(captain.state, eSailorState::Default);
}

TEST_F(SailorTest, RecordSurvivesAWriteAndReadWithItsRowsFoundAgain) {
  d_Sailor written = Recruit();
  // 150 passes the 100 needed for level 2, so the current and next rows to be found again are no
  // longer those of a new sailor.
  written.AddExp(150);
  written.AddItem(ItemOf(13));
  written.AddItem(ItemOf(10));
  d_Sailor::BuffList buffs;
  // The link table maps Crew_Combat to Combat, so a crew bonus of 4 comes out as a Combat buff of
  // 4 for the sailor.
  d_Sailor::LinkedBuffs(d_Sailor::StatDictionary{{e_EffectType::Crew_Combat, 4}}, buffs);
  written.AddBuff(buffs);
  // The order matters: SaveSetting runs before the text is written, and LoadSetting after it is
  // read, so that rows and buffs are back in place for the comparisons below.
  written.SaveSetting();
  d_Sailor read;
  RecordJson::FromText(RecordJson::ToText(written), read);
  read.LoadSetting();
  // Comparing whole texts covers every written field at once. No SaveSetting is called on the read
  // copy, so LoadSetting must leave the written fields as they were.
  EXPECT_EQ(RecordJson::ToText(read), RecordJson::ToText(written));
  EXPECT_EQ(read.l_cur_table, written.l_cur_table);
  EXPECT_EQ(read.l_next_table, written.l_next_table);
  EXPECT_EQ(read.l_asset, written.l_asset);
  EXPECT_EQ(read.dic_buff, written.dic_buff);
  EXPECT_EQ(read.dic_buff.at(e_EffectType::Combat), 4) << "a crew effect feeds its linked sailor effect";
  EXPECT_EQ(read.list_debuff_curable.size(), 1u);
  EXPECT_EQ(read.GetFinalStat(e_EffectType::Combat), written.GetFinalStat(e_EffectType::Combat));
}

}  // namespace
}  // namespace tidebook
