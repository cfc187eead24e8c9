/*
 * Fills the static l_ tables with a few hand-written rows for as long as a StoryTables object
 * lives, and empties them when it goes. The constructor first unloads what an earlier test may
 * have left, then loads the rows and installs the settable clock as the current one last. The
 * destructor takes the clock away first and then unloads. The tables are shared by the whole
 * process, so two of these objects must not overlap: the second replaces the first one's rows, and
 * whichever ends first empties the tables for both.
 */
#include "StoryTables.h"

#include <chrono>

#include "support/CrewEffectTables.h"
#include "support/ShippedHeader.h"
#include "tables/l_Achievement.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Effect.h"
#include "support/EffectTypeTable.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_Pet.h"
#include "tables/l_Port.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "tables/l_WeatherPool.h"

namespace tidebook::testing {

namespace {

// Runs before loading and again on teardown. A table loaded in this fixture must also be listed
// here, or its rows stay behind for the next test in the same process.
void UnloadAll() {
  l_Achievement::Unload();
  l_BaseMoraleCheck::Unload();
  l_Cargo::Unload();
  l_Chapter::Unload();
  l_Effect::Unload();
  l_EffectType::Unload();
  l_ItemBuff::Unload();
  l_LinkBuff::Unload();
  l_Pet::Unload();
  l_Port::Unload();
  l_Sailor::Unload();
  l_SailorAsset::Unload();
  l_Ship::Unload();
  l_ShipType::Unload();
  l_DuelSkills::Unload();
  l_Enemy::Unload();
  l_Event::Unload();
  l_EventChoice::Unload();
  l_EventNode::Unload();
  l_EventPool::Unload();
  l_WeatherPool::Unload();
}

// Chapter 1 draws from pools 1 and 2: event 1 offers a dice check, a duel and a search at node
// 100 and goes on to node 101; event 2 is a single node.
void LoadVoyageTables() {
  // The second field groups the rows: two belong to group 1, which chapter 1 uses, and one to
  // group 2.
  l_WeatherPool::LoadFromCSV(FixtureTable("l_WeatherPool",
      {"1,1,20,0,10,80,30,70,25",
       "2,1,40,0,20,60,30,70,0",
       "3,2,20,0,10,80,30,70,25"}));
  // After the row id come the pool id, the event id and the base rate. Event 1 starts at 50 and
  // can gain 10 from its SailingDays condition; event 2 stays at 30 because its condition slots
  // are None.
  l_EventPool::LoadFromCSV(FixtureTable("l_EventPool",
      {"1,1,1,50,SailingDays,1,2,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0",
       "2,2,2,30,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0"}));
  l_Event::LoadFromCSV(FixtureTable("l_Event", {"1,0,100,i,o", "2,0,110,i,o"}));
  // Node 100 names choices 201 to 203, which must match ids in l_EventChoice below. Nodes 101 and
  // 110 hold zeros in those places and so offer no choice.
  l_EventNode::LoadFromCSV(FixtureTable("l_EventNode",
      {"100,1,0,0,0,0,201,202,203,0,0,0,0,s",
       "101,1,0,0,0,0,0,0,0,0,0,0,0,s",
       "110,2,0,0,0,0,0,0,0,0,0,0,0,s"}));
  l_EventChoice::LoadFromCSV(FixtureTable("l_EventChoice",
      {"201,0,None,0,None,0,0,Dice,8,Strength,Sailing,1,101,0,0,0,101,0,0,0",
       "202,0,None,0,None,0,0,Duel,1,Strength,Strength,0,101,0,0,0,101,0,0,0",
       "203,0,None,0,None,0,0,Searching,3,Insight,Speed,0,101,0,0,0,101,0,0,0"}));
  l_DuelSkills::LoadFromCSV(FixtureTable("l_DuelSkills",
      {"5,ActiveSkill,0,0,Attack,2,0,None,0,0,Attack,3,i,s,0",
       "6,PassiveSkill,0,0,Block,1,0,None,0,0,None,0,i,s,0"}));
  // The last field names duel skill 6, so it has to match an id in the skill rows above.
  l_Enemy::LoadFromCSV(FixtureTable("l_Enemy", {"1,0,Buccaneer,e,5,2,4,1,4,1,4,1,6"}));
}

}  // namespace

// The initializer list runs before the body, so the tuning values and the clock exist before the
// first row is loaded. StartMoney is written from kStartMoney so that tests can compare with the
// constant. The clock starts 24 * 365 * 55 = 481,800 hours after its epoch, a fixed instant that
// keeps timers independent of the real time.
StoryTables::StoryTables()
    : tuning(TuningTable::Entries{{"StartMoney", std::to_string(kStartMoney)},
                                  {"BaseShipName", "{0}'s {1}"},
                                  {"TutorialFirstSailorTime", "30"},
                                  {"MoraleDefault", "50"},
                                  {"FreeStorySlot", "2"},
                                  {"BattleTurnCount", "10"},
                                  {"BattleWinPoint", "20"},
                                  {"SearchingCardCount", "6"},
                                  {"Morale1", "20"},
                                  {"Morale2", "40"},
                                  {"Morale3", "60"},
                                  {"Morale4", "80"},
                                  {"Morale5", "95"}}),
      clock(Clock::TimePoint(std::chrono::hours(24 * 365 * 55))) {
  UnloadAll();
  l_EffectType::LoadFromCSV(EffectTypeTable(8));
  l_EffectType::ListToDictionary();
  l_Effect::LoadFromCSV(EffectTable({{e_EffectType::Luck, 2}, {e_EffectType::Strength, 5}}));
  l_Effect::ListToDictionary();
  l_LinkBuff::LoadFromCSV(LinkBuffTable({{e_EffectType::Crew_Combat, e_EffectType::Combat}}));
  l_LinkBuff::ListToDictionary();
  l_Sailor::LoadFromCSV(FixtureTable("l_Sailor",
      {"1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,2,100,1,5,0",
       "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0",
       "3,Buccaneer,3,200,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0"}));
  l_SailorAsset::LoadFromCSV(FixtureTable("l_SailorAsset", {"7,Buccaneer,Buccaneer_A"}));
  // Six levels go with the five thresholds Morale1 to Morale5 above, which cut the morale scale
  // into six bands.
  l_BaseMoraleCheck::LoadFromCSV(MoraleCheckTable({{1, 0, 100, 100, 50, 0},
                                                   {2, 0, 0, 0, 20, 0},
                                                   {3, 1, 0, 0, 10, 0},
                                                   {4, 2, 0, 0, 5, 10},
                                                   {5, 3, 0, 0, 0, 10},
                                                   {6, 3, 0, 0, 0, 10}}));
  l_BaseMoraleCheck::ListToDictionary();
  l_ItemBuff::LoadFromCSV(FixtureTable("l_ItemBuff",
      {"10,0,0,Disease,i,0,0,0,-1,5,50,60,0",
       "13,0,0,Item,i,2,0,0,-1,-1,0,0,30"}));
  // The last two fields are the event pools. Chapter 2 names pool 3, which has no row in
  // LoadVoyageTables, so only chapter 1 can supply events.
  l_Chapter::LoadFromCSV(FixtureTable("l_Chapter", {"1,0,0,c,1,1,3,2,1,2", "2,0,0,c,2,2,3,2,3,0"}));
  l_Pet::LoadFromCSV(FixtureTable("l_Pet",
      {"1,500,501,10,0,5,5,30,4,10,5,Cat",
       "2,502,503,0,7,0,0,30,4,10,5,Gull",
       "3,504,505,1,1,1,1,30,4,10,5,Crab"}));
  l_Achievement::LoadFromCSV(FixtureTable("l_Achievement",
      {"1,Buccaneer,NodeID,7,2,900",
       "2,Renegade,Gold,0,10,901",
       "3,Buccaneer,Gold,0,1000,902"}));
  l_Ship::LoadFromCSV(FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,40,30,1,3,100,2,0,0,30",
       "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45",
       "3,Brigantine,1,0,60,80,20,2,6,200,4,0,0,30"}));
  l_ShipType::LoadFromCSV(FixtureTable("l_ShipType", {"1,Sloop,Deck,Ship,7001", "2,Brigantine,Deck,Ship,7002"}));
  l_ShipType::ListToDictionary();
  l_Cargo::LoadFromCSV(FixtureTable("l_Cargo", {"11,1,1,Icon,120"}));
  l_Port::LoadFromCSV(FixtureTable("l_Port",
      {"1,Tavern,Recruit,1,1,0,100,600,0,120,0,0,0,0,A",
       "2,Tavern,MoraleCure,2,1,300,50,300,40,60,0,0,0,0,A",
       "3,Clinic,Cure,1,1,200,0,0,0,90,0,0,0,0,A"}));
  LoadVoyageTables();
  Clock::SetCurrent(&clock);
}

StoryTables::~StoryTables() {
  // The members are destroyed after this body, so the current clock is cleared while the clock
  // still exists; a pointer left in place would dangle.
  Clock::SetCurrent(nullptr);
  UnloadAll();
}

d_Sailor StoryTables::Sailor(std::int32_t uid, const std::string& name) {
  d_Sailor sailor;
  // Reads the first l_Sailor row, the level 1 Buccaneer, so a StoryTables object must be alive:
  // without loaded rows there is no front element.
  sailor.initialize(uid, name, l_Sailor::Rows().front());
  return sailor;
}

}  // namespace tidebook::testing
