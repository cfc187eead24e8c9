/*
 * Sets up the static tables and the records a voyage test needs: a story, a ship, a captain and
 * three sailors. The constructor clears the tables, seeds the random generator, loads the rows and
 * only then builds the ship and the captain, because both refer to loaded rows. The fixture owns
 * the crew; Sailors hands out plain pointers that stay valid only as long as the fixture does. The
 * tables are shared by the process, so only one such fixture may be alive at a time.
 */
#include "VoyageRecordTables.h"

#include <string>

#include "support/CrewEffectTables.h"
#include "support/ShippedHeader.h"
#include "support/TuningTable.h"
#include "services/utility/GameUtility.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"
#include "tables/l_DuelSkills.h"
#include "support/EffectTypeTable.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"
#include "tables/l_WeatherPool.h"

namespace tidebook::testing {

namespace {

// Must cover each table the constructor loads, since both the constructor and the destructor rely
// on it to leave nothing behind.
void UnloadAll() {
  l_EffectType::Unload();
  l_SystemVariable::Unload();
  l_BaseMoraleCheck::Unload();
  l_Chapter::Unload();
  l_WeatherPool::Unload();
  l_EventPool::Unload();
  l_Event::Unload();
  l_EventNode::Unload();
  l_EventChoice::Unload();
  l_Enemy::Unload();
  l_DuelSkills::Unload();
  l_Ship::Unload();
}

// Every effect type up to Cargo, none a percentage, each capped at 999.
std::unique_ptr<d_Sailor> Sailor(std::int32_t uid, std::int32_t luck) {
  auto sailor = std::make_unique<d_Sailor>();
  sailor->uid = uid;
  // The Default state makes the sailor count as free; tests switch to Death, Missing or MoraleCure
  // to take one out of the crew sums.
  sailor->state = eSailorState::Default;
  sailor->dic_stat = {{e_EffectType::Strength, 6}, {e_EffectType::Fortitude, 4}, {e_EffectType::Combat, 3},
                      {e_EffectType::AllDice, 2},  {e_EffectType::Luck, luck},    {e_EffectType::Morale, 100},
                      {e_EffectType::Sailing, 5}};
  // 50 lies between Morale2 (40) and Morale3 (60), which gives morale level 3, the one level
  // l_BaseMoraleCheck has a row for here.
  sailor->cur_morale = 50;
  return sailor;
}

}  // namespace

VoyageRecordTables::VoyageRecordTables() {
  UnloadAll();
  // A fixed seed repeats the same rolls from run to run. The tests still check rolled values by
  // range or by formula, not by a number tied to this seed.
  GameUtility::SetSeed(7);
  l_EffectType::LoadFromCSV(EffectTypeTable());
  l_EffectType::ListToDictionary();
  l_SystemVariable::LoadFromCSV(TuningTableText({{"Morale1", "20"}, {"Morale2", "40"}, {"Morale3", "60"},
                                                 {"Morale4", "80"}, {"Morale5", "95"}, {"BattleTurnCount", "10"},
                                                 {"BattleWinPoint", "5"}, {"SearchingCardCount", "6"},
                                                 {"WeatherRatioClean", "100"}, {"WeatherRatioCloudy", "90"},
                                                 {"WeatherRatioRain", "70"}, {"WeatherRatioStorm", "40"},
                                                 {"WeatherRatioFog", "80"}, {"BaseShipName", "{0}'s ship"}}));
  l_BaseMoraleCheck::LoadFromCSV(MoraleCheckTable({{.level = 3, .all_dice = 1, .revolt = 12}}));
  l_BaseMoraleCheck::ListToDictionary();
  l_Chapter::LoadFromCSV(FixtureTable("l_Chapter", {"1,1,1,Icon,1,1,3,5,10,20", "2,1,1,Icon,2,1,3,5,10,10"}));
  l_WeatherPool::LoadFromCSV(FixtureTable("l_WeatherPool",
      {"101,1,30,0,20,70,40,80,0",
       "201,2,30,0,0,100,40,80,100"}));
  // Each condition is a type, a comparison (-1 below, 0 equal, 1 above), a value and the rate it
  // adds. Row 2001 can drop under zero through its -60, which exercises the lower limit of the
  // rate.
  l_EventPool::LoadFromCSV(FixtureTable("l_EventPool",
      {"1001,10,1,50,SailingDays,1,2,30,Weather,0,1,5,PrecedingNode,0,77,100,ShipHP,-1,50,40,None,0,0,0",
       "1002,10,2,10,None,0,0,0,Rebel,1,5,20,None,0,0,0,None,0,0,0,None,0,0,0",
       "2001,20,3,5,SumLuck,1,10,15,Morale,0,3,7,Injury,1,0,100,SailingDistance,-1,1,-60,None,0,0,0"}));
  l_Event::LoadFromCSV(FixtureTable("l_Event", {"1,1,11,Icon,Obj", "2,1,21,Icon,Obj", "3,1,31,Icon,Obj"}));
  // Node 11 has a 0 between choices 111 and 112 on purpose: gaps must be skipped when the choices
  // are gathered. Node 12 has none and ends the event.
  l_EventNode::LoadFromCSV(FixtureTable("l_EventNode",
      {"11,1,1,1,1,1,111,0,112,0,0,0,0,",
       "12,1,1,1,1,1,0,0,0,0,0,0,0,",
       "21,2,1,1,1,1,211,0,0,0,0,0,0,",
       "31,3,1,1,1,1,311,0,0,0,0,0,0,"}));
  // The number after the kind depends on it: 901 is the enemy of the duel, while 9 and 99 are what
  // a search subtracts from its points. 99 is out of reach for this crew, so that search gets no
  // turns.
  l_EventChoice::LoadFromCSV(FixtureTable("l_EventChoice",
      {"111,1,None,0,None,0,1,Dice,8,Sailing,Durability,0,12,0,0,0,12,0,0,0",
       "112,1,None,0,None,0,1,Duel,901,Strength,Combat,0,12,0,0,0,12,0,0,0",
       "211,1,None,0,None,0,1,Searching,9,Sailing,Cargo,0,12,0,0,0,12,0,0,0",
       "311,1,None,0,None,0,1,Searching,99,Sailing,Cargo,0,12,0,0,0,12,0,0,0"}));
  l_Enemy::LoadFromCSV(FixtureTable("l_Enemy", {"901,1,Buccaneer,Asset,6,2,4,2,5,1,3,3,501"}));
  l_DuelSkills::LoadFromCSV(FixtureTable("l_DuelSkills",
      {"501,ActiveSkill,1,1,Attack,2,0,None,0,0,Attack,3,Icon,,0",
       "502,ActiveSkill,1,1,Attack,3,0,None,0,0,Attack,2,Icon,,0"}));
  l_Ship::LoadFromCSV(FixtureTable("l_Ship", {"1,Sloop,1,0,60,40,30,1,4,100,2,0,0,30"}));
  ship.Initialize(l_Ship::Rows()[0], "Kim");

  captain = Sailor(-1, 4);
  // Skill 502, not the enemy's 501, so a test can tell the two sides apart. The pointer leads into
  // the table, so reloading l_DuelSkills would leave it dangling.
  captain->l_active_skill = &l_DuelSkills::Rows()[1];
  for (std::int32_t uid = 0; uid < 3; ++uid) sailors.push_back(Sailor(uid, 3));
}

VoyageRecordTables::~VoyageRecordTables() { UnloadAll(); }

std::vector<d_Sailor*> VoyageRecordTables::Sailors() const {
  std::vector<d_Sailor*> crew;
  // Keeps the order of uids 0, 1, 2, on which the crew indexes in the tests depend.
  for (const auto& sailor : sailors) crew.push_back(sailor.get());
  return crew;
}

}  // namespace tidebook::testing
