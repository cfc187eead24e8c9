/*
 * Checks how the crew, ship, skill and effect tables parse their cells, step between levels, pick
 * rows at random and build dictionaries. Each test loads its own small CSV texts and reads the
 * result back through the static functions of the row classes. Those tables are shared by the
 * whole process, so the fixture unloads the ones used here before each test, and a test must load
 * whatever it needs. Random picks are steered by ScriptedRandom, which replaces the generator with
 * a fixed list of draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShippedHeader.h"
#include "tables/TableError.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_NamePool.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"

namespace tidebook {
namespace {

const char* kSailorHeader =
    "Id,ClassID,Lv,NeedExp,Strength,Fortitude,Insight,Combat,Sailing,Fishing,Foraging,Exploring,Gunnery,"
    "Medicine,Carpentry,Persuade,Intimidate,Luck,MaxCrew,MaxMorale,CaptainEffectID,ActiveSkillID,"
    "PassiveSkillID\n";

// The class cell is raw text, so a test can pass a name, a number or a wrong spelling. The fixed
// tail fills the other 20 columns in the order of kSailorHeader, from NeedExp 100 and Strength 5
// to the three zero ids at the end; a column added to the header needs a cell here.
std::string SailorRow(int id, const std::string& class_cell, int level) {
  return std::to_string(id) + "," + class_cell + "," + std::to_string(level) +
         ",100,5,4,3,0,0,0,0,0,0,0,0,0,0,2,6,100,0,0,0\n";
}

// Hands out the given draws in order and remembers the bounds it was asked for.
struct ScriptedRandom {
  std::vector<int> draws;
  std::vector<std::pair<int, int>> asked;
  // The returned function holds a pointer to this object, so the object must outlive it. Each call
  // uses up one draw, and there must be one left, because front() on an empty vector is undefined.
  RandomRange Range() {
    return [this](int min, int max) {
      asked.emplace_back(min, max);
      int drawn = draws.front();
      draws.erase(draws.begin());
      return drawn;
    };
  }
};

class CrewTablesTest : public ::testing::Test {
 protected:
  // Unloading before the test, not after it, also clears what a failed test or another fixture
  // left behind.
  void SetUp() override {
    l_Sailor::Unload();
    l_NamePool::Unload();
    l_SailorAsset::Unload();
    l_Ship::Unload();
    l_Effect::Unload();
    l_EffectType::Unload();
    l_LinkBuff::Unload();
    l_ItemBuff::Unload();
    l_DuelSkills::Unload();
  }

  // The ids do not follow the levels: Navigator's levels 1, 2 and 3 have ids 1, 2 and 4, with a
  // Raider between. A step that went by id or by row position would land on the wrong row.
  static void LoadSailors() {
    l_Sailor::LoadFromCSV(std::string(kSailorHeader) + SailorRow(1, "Navigator", 1) + SailorRow(2, "Navigator", 2) +
                          SailorRow(3, "Raider", 1) + SailorRow(4, "Navigator", 3));
  }
};

TEST_F(CrewTablesTest, ClassCellsReadByNameOrNumberButNotInLowerCase) {
  // Both rows must read as Raider, as 10 is that class's number in e_ClassType.
  l_Sailor::LoadFromCSV(std::string(kSailorHeader) + SailorRow(1, "Raider", 1) + SailorRow(2, "10", 1));
  ASSERT_EQ(l_Sailor::Rows().size(), 2u);
  EXPECT_EQ(l_Sailor::Rows()[0].ClassID(), e_ClassType::Raider);
  EXPECT_EQ(l_Sailor::Rows()[1].ClassID(), e_ClassType::Raider);

  try {
    l_Sailor::LoadFromCSV(std::string(kSailorHeader) + SailorRow(1, "raider", 1));
    FAIL() << "a lower-case class name loaded";
  } catch (const TableError& error) {
    EXPECT_EQ(error.line(), 2u);
    EXPECT_NE(std::string(error.what()).find("ClassID"), std::string::npos) << error.what();
  }
  EXPECT_EQ(l_Sailor::Rows().size(), 2u) << "a failed load keeps the earlier rows";
}

TEST_F(CrewTablesTest, LevelStepsStayInsideTheClass) {
  LoadSailors();
  const l_Sailor& navigator1 = l_Sailor::Rows()[0];
  const l_Sailor& raider1 = l_Sailor::Rows()[2];
  const l_Sailor& navigator3 = l_Sailor::Rows()[3];

  ASSERT_NE(l_Sailor::GetNext(&navigator1), nullptr);
  EXPECT_EQ(l_Sailor::GetNext(&navigator1)->Id(), 2);
  EXPECT_EQ(l_Sailor::GetNext(&navigator3), nullptr) << "top level";
  EXPECT_EQ(l_Sailor::GetNext(&raider1), nullptr) << "Raider has no level 2, Navigator's does not count";
  EXPECT_EQ(l_Sailor::GetNext(nullptr), nullptr);
  EXPECT_EQ(l_Sailor::GetPrevious(&navigator1), nullptr);
  EXPECT_EQ(l_Sailor::GetPrevious(&navigator3)->Id(), 2);
  // The second argument is a step, not a level: 2 up from level 1 is level 3, which has id 4, and
  // 2 down from level 3 is level 1.
  EXPECT_EQ(l_Sailor::GetLevel(&navigator1, 2)->Id(), 4);
  EXPECT_EQ(l_Sailor::GetLevel(&navigator3, -2)->Id(), 1);
  EXPECT_EQ(l_Sailor::GetLevel(&navigator1, 3), nullptr);
  // Adding this step to level 1 does not fit a 32-bit int, and signed overflow is undefined, so
  // the call has to cope with it and find no row.
  EXPECT_EQ(l_Sailor::GetLevel(&navigator1, 2147483647), nullptr) << "no overflow on a huge step";
}

TEST_F(CrewTablesTest, ARepeatedClassAndLevelStepsToTheFirstRow) {
  l_Sailor::LoadFromCSV(std::string(kSailorHeader) + SailorRow(1, "Navigator", 1) + SailorRow(5, "Navigator", 2) +
                        SailorRow(2, "Navigator", 2));
  // Ids 5 and 2 are both Navigator level 2. Row order decides, not the smaller id, so 5 is
  // expected.
  EXPECT_EQ(l_Sailor::GetNext(&l_Sailor::Rows()[0])->Id(), 5);
  EXPECT_EQ(l_Sailor::GetPrevious(&l_Sailor::Rows()[2])->Id(), 1);
  // A copy is needed here, because a reference into Rows() would dangle after the Unload.
  const l_Sailor first = l_Sailor::Rows()[0];
  l_Sailor::Unload();
  EXPECT_EQ(l_Sailor::GetNext(&first), nullptr) << "no rows, no steps";
}

TEST_F(CrewTablesTest, RandomRecruitDrawsAmongLevelOneRows) {
  LoadSailors();
  std::vector<int> base_ids;
  for (const l_Sailor* row : l_Sailor::GetBaseSailorList()) base_ids.push_back(row->Id());
  EXPECT_EQ(base_ids, (std::vector<int>{1, 3}));

  // A draw of 1 is an index into the base list {1, 3} and so picks id 3. The recorded bounds 0 and
  // 2 show that the upper bound is the list's size and is itself excluded, which is why the draw
  // of 2 below is out of range.
  ScriptedRandom random{{1}};
  EXPECT_EQ(l_Sailor::GetRandom(random.Range()).Id(), 3);
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}}));

  ScriptedRandom broken{{2}};
  EXPECT_THROW(l_Sailor::GetRandom(broken.Range()), std::out_of_range) << "a draw past the list is refused";
}

TEST_F(CrewTablesTest, RandomPicksFailOnAnEmptySelection) {
  ScriptedRandom random{{0, 0, 0}};
  EXPECT_THROW(l_Sailor::GetRandom(random.Range()), TableError) << "never loaded";

  l_NamePool::LoadFromCSV(testing::FixtureTable("l_NamePool", {"1,7,10800", "2,8,10801", "3,7,10802"}));
  // Rows 1 and 3 both belong to 7, and a draw of 0 takes the first of them.
  EXPECT_EQ(l_NamePool::GetRandom(7, random.Range()).Id(), 1);
  EXPECT_THROW(l_NamePool::GetRandom(9, random.Range()), TableError);
  // Only one row belongs to 8, so the result is certain even though the draw is not scripted.
  EXPECT_EQ(l_NamePool::GetRandom(8).Id(), 2) << "the game's own generator by default";

  l_SailorAsset::LoadFromCSV(testing::FixtureTable("l_SailorAsset", {"1,Gunner,gunner_a", "2,Chef,chef_a"}));
  EXPECT_EQ(l_SailorAsset::GetRandom(e_ClassType::Chef, random.Range()).ClassAssetName(), "chef_a");
  EXPECT_THROW(l_SailorAsset::GetRandom(e_ClassType::Raider, random.Range()), TableError);
}

TEST_F(CrewTablesTest, ShipLevelsFollowTheirType) {
  l_Ship::LoadFromCSV(testing::FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,100,10,2,4,50,5,2,1,30",
       "2,Galleon,1,-1,60,200,8,6,8,90,12,6,3,30",
       "3,Sloop,2,500,90,20,1,1,1,10,2,3,1,30"}));
  std::vector<int> base_ids;
  for (const l_Ship* row : l_Ship::GetBaseShipList()) base_ids.push_back(row->Id());
  EXPECT_EQ(base_ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(l_Ship::GetNext(&l_Ship::Rows()[0])->Id(), 3);
  // The Galleon has no level 2, and the Sloop's level 2 in the very next row must not be taken for
  // it.
  EXPECT_EQ(l_Ship::GetNext(&l_Ship::Rows()[1]), nullptr);
  EXPECT_EQ(l_Ship::GetNext(&l_Ship::Rows()[2]), nullptr);
}

TEST_F(CrewTablesTest, SkillPointsComeFromTheFirstSlotHoldingTheEffect) {
  l_DuelSkills::LoadFromCSV(testing::FixtureTable("l_DuelSkills",
      {"1,ActiveSkill,40000,40001,Attack,3,2,Attack,7,9,Attack,4,icon,snd,0",
       "2,PassiveSkill,40002,40003,Block,5,1,Evade,6,8,None,0,icon,snd,0"}));
  const l_DuelSkills& double_attack = l_DuelSkills::Rows()[0];
  // Skill 1 has Attack in both slots, with 3 and 2 in the first and 7 and 9 in the second.
  // Expecting 3 and 2 rules out both the later slot and a sum of the two.
  EXPECT_EQ(double_attack.Get_XPoint(e_SkillEffectType::Attack), 3);
  EXPECT_EQ(double_attack.Get_YPoint(e_SkillEffectType::Attack), 2);
  const l_DuelSkills& block_evade = l_DuelSkills::Rows()[1];
  EXPECT_TRUE(block_evade.Have_Type(e_SkillEffectType::Evade));
  EXPECT_FALSE(block_evade.Have_Type(e_SkillEffectType::Attack));
  EXPECT_EQ(block_evade.Get_XPoint(e_SkillEffectType::Evade), 6);
  EXPECT_EQ(block_evade.Get_YPoint(e_SkillEffectType::Evade), 8);
  // An effect in neither slot gives 0 points, so a caller that must tell absent from zero has to
  // ask Have_Type.
  EXPECT_EQ(block_evade.Get_XPoint(e_SkillEffectType::Bleed), 0);
  EXPECT_EQ(block_evade.TPType(), e_TPType::None);
}

TEST_F(CrewTablesTest, DictionariesRejectASecondRowWithTheSameKey) {
  // Columns in another order and an extra column change nothing.
  l_Effect::LoadFromCSV("Value,Note,EffectType,Id\n5,x,Strength,1\n-2,y,Luck,2\n7,z,Combat,1\n");
  try {
    l_Effect::ListToDictionary();
    FAIL() << "a duplicate Id was accepted";
  } catch (const TableError& error) {
    EXPECT_EQ(error.source(), "l_Effect.csv");
    EXPECT_EQ(error.line(), 4u);
    EXPECT_EQ(error.message(), "duplicate Id 1 (first on line 2)");
  }
  // The failed build leaves no half-filled dictionary behind.
  EXPECT_FALSE(l_Effect::Dic().has_value());

  l_Effect::LoadFromCSV("Value,Note,EffectType,Id\n5,x,Strength,1\n-2,y,Luck,2\n");
  l_Effect::ListToDictionary();
  ASSERT_TRUE(l_Effect::Dic().has_value());
  EXPECT_EQ(l_Effect::Dic()->at(2).Value(), -2);
  EXPECT_EQ(l_Effect::Dic()->at(2).EffectType(), e_EffectType::Luck);

  // This table is keyed by EffectType, so the rows clash although their ids 1 and 2 differ.
  l_LinkBuff::LoadFromCSV(testing::FixtureTable("l_LinkBuff", {"1,Crew_Combat,Combat", "2,Crew_Combat,Luck"}));
  try {
    l_LinkBuff::ListToDictionary();
    FAIL() << "a duplicate EffectType was accepted";
  } catch (const TableError& error) {
    EXPECT_EQ(error.line(), 3u);
    EXPECT_EQ(error.message(), "duplicate EffectType Crew_Combat (first on line 2)");
  }
}

TEST_F(CrewTablesTest, DictionaryRowsOutliveAReloadOfTheirTable) {
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"1,Strength,0,99,10700", "2,Refuse,1,300,10701"}));
  l_EffectType::ListToDictionary();
  // ListToDictionary is not called after this load, so the dictionary must still hold its own
  // copies of the earlier rows, Refuse with its 300 included.
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"9,Luck,0,10,10702"}));
  EXPECT_EQ(l_EffectType::Dic()->at(e_EffectType::Refuse).MaxValue(), 300);
  EXPECT_TRUE(l_EffectType::Dic()->at(e_EffectType::Strength).Is_Base());
  EXPECT_FALSE(l_EffectType::Dic()->at(e_EffectType::Refuse).Is_Base());
}

TEST_F(CrewTablesTest, EffectTypeFoundByNumberIsTheDictionarysRow) {
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Strength), nullptr);
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"1,Strength,0,99,10700", "2,Refuse,1,300,10701"}));
  l_EffectType::ListToDictionary();
  // The addresses are compared, so Find has to return the dictionary's own row and not a copy or
  // the matching element of the row list.
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Refuse), &l_EffectType::Dic()->at(e_EffectType::Refuse));
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Strength)->MaxValue(), 99);
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Luck), nullptr);
  // A reload with the dictionary built again forgets the types it no longer has.
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"9,Luck,0,10,10702"}));
  l_EffectType::ListToDictionary();
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Refuse), nullptr);
  EXPECT_EQ(l_EffectType::Find(e_EffectType::Luck)->MaxValue(), 10);
}

TEST_F(CrewTablesTest, StarvingRowIsFoundOnceAndKept) {
  const char* header =
      "Id,BuffNameLID,BuffDescriptionLID,BuffType,IconName,EffectId1,EffectId2,EffectId3,NaturalCureSail,"
      "NaturalCureDay,ClinicCureCost,ClinicCureTime,Loyalty\n";
  // Finding nothing must not be remembered: after this null result, the load below has to make the
  // row appear.
  EXPECT_EQ(l_ItemBuff::GetStarving(), nullptr);
  l_ItemBuff::LoadFromCSV(std::string(header) + "1,10600,10601,Item,i,0,17,0,-1,-1,0,0,5\n" +
                          "2,10602,10603,Starving,s,3,0,0,-1,3,100,60,0\n" + "3,10604,10605,Starving,s,0,0,0,1,1,0,0,0\n");
  ASSERT_NE(l_ItemBuff::GetStarving(), nullptr);
  EXPECT_EQ(l_ItemBuff::GetStarving()->Id(), 2);
  // The new text has only row 3, which is also a Starving row. The answer staying 2 shows that the
  // row found first is kept and the table is not searched again.
  l_ItemBuff::LoadFromCSV(std::string(header) + "3,10604,10605,Starving,s,0,0,0,1,1,0,0,0\n");
  EXPECT_EQ(l_ItemBuff::GetStarving()->Id(), 2) << "kept for the run";
}

}  // namespace
}  // namespace tidebook
