/*
 * Fills the static game tables from short CSV rows and sets the clock, language and random seed,
 * so that rules run on known data. The constructor empties the tables, loads them, then sets the
 * current language, clock and seed; the destructor takes the clock away and empties the tables
 * again. The tables belong to the process and not to the object, so two RulesTables alive at once
 * would share them, and the first one destroyed would unload the rows of the other. The static
 * lookups work only while an instance is alive.
 */
#include "support/RulesTables.h"

#include <chrono>
#include <string>

#include "support/CrewEffectTables.h"
#include "services/utility/GameUtility.h"
#include "support/EffectTypeTable.h"
#include "support/ShippedHeader.h"
#include "tables/l_Achievement.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"
#include "tables/l_Class.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_NamePool.h"
#include "tables/l_Pet.h"
#include "tables/l_Port.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"

namespace tidebook::testing {

namespace {

// Names each table the constructor loads. A table newly loaded there must be added here too, or
// its rows would outlive the fixture and reach the next test.
void UnloadAll() {
  l_Achievement::Unload();
  l_BaseMoraleCheck::Unload();
  l_Chapter::Unload();
  l_Class::Unload();
  l_Dialogue::Unload();
  l_Effect::Unload();
  l_EffectType::Unload();
  l_ItemBuff::Unload();
  l_Language::Unload();
  l_LinkBuff::Unload();
  l_NamePool::Unload();
  l_Pet::Unload();
  l_Port::Unload();
  l_Sailor::Unload();
  l_SailorAsset::Unload();
  l_Ship::Unload();
  l_ShipType::Unload();
}


}  // namespace

// Amounts that tests compare against come from the header's constants, so kStartMoney = 1000 is
// entered as "1000" and the two cannot drift apart. The clock starts at a fixed 24 * 365 * 55 =
// 481800 hours after its epoch, which keeps timings independent of the real time.
RulesTables::RulesTables()
    : tuning(TuningTable::Entries{{"MaxStorySlot", "3"},
                                  {"FreeStorySlot", "2"},
                                  {"Morale1", "20"},
                                  {"Morale2", "40"},
                                  {"Morale3", "60"},
                                  {"Morale4", "80"},
                                  {"Morale5", "95"},
                                  {"MoraleDefault", "50"},
                                  {"StartMoney", std::to_string(kStartMoney)},
                                  {"BaseShipName", "{0}'s {1}"},
                                  {"TutorialFirstSailorCost", std::to_string(kFirstSailorCost)},
                                  {"TutorialFirstSailorTime", std::to_string(kFirstSailorTime)},
                                  {"ExpBonusUnit", "100"},
                                  {"ExpBonusPer", "50"},
                                  {"RepairTimeRatio", "50"},
                                  {"BaseSpeedRatio", "100"},
                                  {"ReturningSpeedRatio", "50"},
                                  {"SailingSkillContributeRatio", "10"},
                                  {"WeatherRatioClean", "100"},
                                  {"WeatherRatioCloudy", "80"},
                                  {"WeatherRatioRain", "60"},
                                  {"WeatherRatioStorm", "40"},
                                  {"WeatherRatioFog", "70"}}),
      clock(Clock::TimePoint(std::chrono::hours(24 * 365 * 55))) {
  // Rows left by an earlier test would mix with this set, so the tables are emptied before the
  // first load.
  UnloadAll();
  l_Effect::LoadFromCSV(EffectTable({{e_EffectType::Luck, 2},
                                     {e_EffectType::Crew_Combat, 3},
                                     {e_EffectType::Morale, -20},
                                     {e_EffectType::Ship_HP, 10},
                                     {e_EffectType::Crew_Sailing, 2}}));
  l_EffectType::LoadFromCSV(EffectTypeTable(8));
  l_ShipType::LoadFromCSV(FixtureTable("l_ShipType", {"1,Sloop,Deck,Ship,10200", "2,Brigantine,Deck,Ship,10201"}));
  l_BaseMoraleCheck::LoadFromCSV(SteadyCrewMoraleTable());
  l_LinkBuff::LoadFromCSV(LinkBuffTable({{e_EffectType::Crew_Combat, e_EffectType::Combat},
                                         {e_EffectType::Crew_Sailing, e_EffectType::Sailing}}));
  // All five lines belong to Buccaneer, so a search for a Renegade line finds none.
  l_Dialogue::LoadFromCSV(FixtureTable("l_Dialogue",
      {"1,Buccaneer,1,Gift,None,0,0,None,0,0,10,0,30200",
       "2,Buccaneer,0,Gift,ItemBuffID,0,13,None,0,0,10,0,30201",
       "3,Buccaneer,0,Gift,SailingDays,1,2,None,0,0,10,0,30202",
       "4,Buccaneer,0,Intro,Morale,0,3,ShipHP,-1,50,10,0,30203",
       "5,Buccaneer,0,Bonus,None,0,0,None,0,0,0,0,30204"}));
  // Has to follow the loads of these six tables, since it works on the rows they have already
  // read.
  l_Effect::ListToDictionary();
  l_EffectType::ListToDictionary();
  l_ShipType::ListToDictionary();
  l_BaseMoraleCheck::ListToDictionary();
  l_LinkBuff::ListToDictionary();
  l_Dialogue::ListToDictionary();

  // Cells are matched to the shipped header by position alone. When a column is added to or moved
  // in the shipped table, the rows here must change with it.
  l_Sailor::LoadFromCSV(FixtureTable("l_Sailor",
      {"1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,2,100,1,0,0",
       "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0",
       "3,Renegade,1,0,3,3,3,3,3,0,1,1,1,1,1,1,1,2,2,100,1,0,0"}));
  l_SailorAsset::LoadFromCSV(FixtureTable("l_SailorAsset", {"7,Buccaneer,Buccaneer_A", "8,Renegade,Renegade_A"}));
  l_Class::LoadFromCSV(FixtureTable("l_Class",
      {"1,Buccaneer,0,0,10000,10100,1,0,0,0,e",
       "2,Renegade,0,0,10001,10101,2,0,0,0,e"}));
  l_NamePool::LoadFromCSV(FixtureTable("l_NamePool", {"1,1,10800", "2,2,10801"}));
  // Holds the names the other rows point to: 10100 and 10101 from l_Class, 10200 and 10201 from
  // l_ShipType, 10800 and 10801 from l_NamePool. Other text ids, such as 10000 in l_Class or 30200
  // in l_Dialogue, have no row here.
  l_Language::LoadFromCSV(FixtureTable("l_Language",
      {"10100,Captain1,Anne,앤,",
       "10101,Captain2,Jack,잭,",
       "10800,NamePoolM1,Tom,톰,",
       "10801,NamePoolM2,Ned,네드,",
       "10200,ShipName1,Sloop,슬루프,",
       "10201,ShipName2,Brig,브리그,"}));
  // Ids 10 to 16 are the values of the Item enum. The sixth cell is a place in the list given to
  // EffectTable above: the compass (13) has 2, which is Crew_Combat, the hammer (16) has 4, which
  // is Ship_HP, and the pebble (14) has 0 for no effect. Reordering that list would change what
  // the items do.
  l_ItemBuff::LoadFromCSV(FixtureTable("l_ItemBuff",
      {"10,0,0,Disease,i,3,0,0,-1,5,50,60,0",
       "11,0,0,Injury,i,0,0,0,-1,-1,30,90,0",
       "12,0,0,BlessCurse,i,1,0,0,1,-1,0,0,0",
       "13,0,0,Item,i,2,0,0,-1,-1,0,0,30",
       "14,0,0,Item,i,0,0,0,-1,-1,0,0,0",
       "15,0,0,Disease,i,0,0,0,-1,-1,0,0,0",
       "16,0,0,Item,i,4,0,0,-1,-1,0,0,10"}));
  l_Ship::LoadFromCSV(FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,40,30,1,4,100,2,0,0,30",
       "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45",
       "3,Brigantine,1,-1,60,80,20,2,6,200,4,0,0,30"}));
  l_Port::LoadFromCSV(FixtureTable("l_Port",
      {"1,Tavern,Recruit,1,1,0,100,600,0,120,0,0,0,0,A",
       "2,Tavern,MoraleCure,2,1,300,50,300,40,60,0,0,0,0,A",
       "3,Clinic,Cure,1,1,200,0,0,0,90,0,0,0,0,A",
       "4,Clinic,Cure,2,1,400,0,0,0,90,0,0,0,0,A"}));
  l_Pet::LoadFromCSV(FixtureTable("l_Pet", {"1,10500,10501,10,0,5,5,30,12,20,10,Cat"}));
  l_Chapter::LoadFromCSV(FixtureTable("l_Chapter", {"1,0,0,c,1,1,3,2,1,0"}));
  l_Achievement::LoadFromCSV(FixtureTable("l_Achievement", {"1,Buccaneer,Gold,0,100,30100"}));
  l_Language::SetCurrentLanguage(eLanguage::English);
  Clock::SetCurrent(&clock);
  // Replaces any seed set earlier, so the draws that follow construction are the same on each run.
  GameUtility::SetSeed(11);
}

RulesTables::~RulesTables() {
  // The clock is a member that dies right after this body, so the global pointer to it has to be
  // cleared first.
  Clock::SetCurrent(nullptr);
  // A test may have switched the language, and the setting would otherwise carry over into the
  // next one.
  l_Language::SetCurrentLanguage(eLanguage::English);
  UnloadAll();
}

// The id must be one of the loaded rows, 1 to 3, because the search result is dereferenced at
// once. Keep the reference no longer than the RulesTables object, whose destructor unloads the
// rows.
const l_Sailor& RulesTables::SailorRow(std::int32_t id) {
  return *l_Sailor::First([id](const l_Sailor& row) { return row.Id() == id; });
}

const l_ItemBuff& RulesTables::Buff(std::int32_t id) {
  return *l_ItemBuff::First([id](const l_ItemBuff& row) { return row.Id() == id; });
}

// Builds a new item from the buff row on each call, so a test may change its copy without touching
// the table.
d_Item RulesTables::ItemOf(std::int32_t id) {
  d_Item item;
  item.Initialize(Buff(id));
  return item;
}

}  // namespace tidebook::testing
