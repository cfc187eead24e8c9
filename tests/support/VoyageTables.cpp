/*
 * Builds a small set of game tables from inline CSV rows and sets up stories in port and at sea on
 * top of them. Constructing VoyageTables loads the tuning values, empties the other tables, fills
 * them group by group and fixes the language and the random seed; destroying it empties them
 * again. The tables are reached through static functions and so are shared by the whole process: a
 * second VoyageTables would unload the first one's rows when it ends. VoyageStory and
 * FillPortStory read those rows, and an event keeps a pointer to its node row, so the tables must
 * be loaded first and outlive the stories.
 */
#include "support/VoyageTables.h"

#include <string>

#include "support/CrewEffectTables.h"
#include "services/utility/GameUtility.h"
#include "support/EffectTypeTable.h"
#include "services/utility/EnumNames.h"
#include "support/ShippedHeader.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_Class.h"
#include "tables/l_ConditionType.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_Pet.h"
#include "tables/l_ResultType.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "tables/l_WeatherPool.h"

namespace tidebook::testing {

namespace {

// Runs before loading as well as at the end, so rows left by an earlier test cannot mix with
// these. It names each table that the Load functions below fill, and a table added there needs its
// line here too. l_SystemVariable is left out on purpose of order: the tuning member has already
// loaded it when the constructor body calls this, and unloads it itself.
void UnloadAll() {
  l_BaseMoraleCheck::Unload();
  l_Cargo::Unload();
  l_Chapter::Unload();
  l_Class::Unload();
  l_ConditionType::Unload();
  l_DuelSkills::Unload();
  l_Effect::Unload();
  l_EffectType::Unload();
  l_Enemy::Unload();
  l_Event::Unload();
  l_EventChoice::Unload();
  l_EventNode::Unload();
  l_EventPool::Unload();
  l_ItemBuff::Unload();
  l_Language::Unload();
  l_LinkBuff::Unload();
  l_Pet::Unload();
  l_ResultType::Unload();
  l_Sailor::Unload();
  l_SailorAsset::Unload();
  l_Ship::Unload();
  l_ShipType::Unload();
  l_WeatherPool::Unload();
}


// Party conditions (value type 0) and sailor conditions (value type 1), as the game ships them.
std::string ConditionTypes() {
  std::string csv = "Id,Type,ValueType,NameLID\n";
  // Walking the enum's own name list gives each named condition a row, so a condition added to the
  // enum appears here without an edit.
  for (const auto& entry : EnumNames<e_ConditionType>::entries) {
    const int number = static_cast<int>(entry.value);
    // Numbers from 11 up are sailor conditions, except Cargo, which stays a party condition
    // whatever its number.
    const bool sailor = number >= 11 && number != static_cast<int>(e_ConditionType::Cargo);
    csv += std::to_string(number) + "," + std::string(entry.name) + "," + (sailor ? "1" : "0") + ",0\n";
  }
  return csv;
}

// Where a table is also looked up by key, ListToDictionary follows its LoadFromCSV directly: the
// dictionary is built from the rows loaded at that moment, and loading alone does not renew it.
void LoadCrewTables() {
  l_EffectType::LoadFromCSV(EffectTypeTable());
  l_EffectType::ListToDictionary();
  l_Effect::LoadFromCSV(EffectTable({{e_EffectType::Strength, 5},
                                     {e_EffectType::Gun, 1},
                                     {e_EffectType::Strength, -5},
                                     {e_EffectType::Morale, 10}}));
  l_Effect::ListToDictionary();
  l_LinkBuff::LoadFromCSV(LinkBuffTable({{e_EffectType::Crew_Combat, e_EffectType::Combat}}));
  l_LinkBuff::ListToDictionary();
  l_BaseMoraleCheck::LoadFromCSV(SteadyCrewMoraleTable());
  l_BaseMoraleCheck::ListToDictionary();
  // The Buccaneer of level 1 has to stay the first row, because FillPortStory builds the captain
  // and the recruits from Rows().front(). Buccaneer has a second level to step to, Renegade has
  // none.
  l_Sailor::LoadFromCSV(FixtureTable("l_Sailor",
      {"1,Buccaneer,1,0,5,3,3,1,2,1,1,1,1,1,1,1,1,0,4,100,0,0,0",
       "2,Buccaneer,2,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
       "3,Renegade,1,0,3,3,3,3,3,1,1,1,1,1,1,1,1,0,4,100,0,0,0"}));
  l_SailorAsset::LoadFromCSV(FixtureTable("l_SailorAsset", {"7,Buccaneer,Buccaneer_A", "8,Renegade,Renegade_A"}));
  l_Class::LoadFromCSV(FixtureTable("l_Class", {"1,Buccaneer,0,0,0,0,1,3,0,0,e", "2,Renegade,0,0,0,0,2,99,0,0,e"}));
  l_ItemBuff::LoadFromCSV(FixtureTable("l_ItemBuff",
      {"10,0,0,Disease,i,0,0,0,-1,5,50,60,0",
       "13,0,0,Item,i,0,0,0,-1,-1,0,0,0",
       "17,0,0,Drunken,i,0,0,0,-1,2,0,0,0"}));
}

// Both ships are level 1 rows, so GetBaseShipList returns the two of them, and the Sloop must come
// first because FillPortStory unlocks and selects the front ship. The cargo ids 11 and 12 are
// those of kSpice and kSilk, and the results that remove and add cargo refer to them.
void LoadShipTables() {
  l_Language::LoadFromCSV(FixtureTable("l_Language", {"5,ShipName1,Sloop,슬루프,", "6,ShipName2,Brig,브리그,"}));
  l_ShipType::LoadFromCSV(FixtureTable("l_ShipType", {"1,Sloop,Deck,Ship,5", "2,Brigantine,Deck,Ship,6"}));
  l_ShipType::ListToDictionary();
  l_Ship::LoadFromCSV(FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,40,30,1,5,100,4,0,0,30",
       "2,Brigantine,1,-1,60,80,20,2,6,200,4,0,0,30"}));
  l_Cargo::LoadFromCSV(FixtureTable("l_Cargo", {"11,0,0,Icon,120", "12,0,0,Icon,80"}));
  l_Pet::LoadFromCSV(FixtureTable("l_Pet", {"1,0,0,10,0,5,5,30,12,20,10,Cat", "2,0,0,10,0,5,5,30,12,20,10,Gull"}));
}

// Skills 1 and 2 are active, 3 to 6 passive, 30 the enemies'. Enemy 1 attacks for 7 and defends
// for 4, each every second turn; enemy 2 carries skill 30; enemy 3 is the Buccaneers' revolt.
void LoadDuelTables() {
  l_DuelSkills::LoadFromCSV(FixtureTable("l_DuelSkills",
      {"1,ActiveSkill,0,0,Evade,100,0,Attack,2,3,Attack,1,i,s,0",
       "2,ActiveSkill,0,0,Bleed,4,2,None,0,0,Attack,0,i,s,0",
       "3,PassiveSkill,0,0,Reroll,1,0,None,0,0,None,0,i,s,0",
       "4,PassiveSkill,0,0,AttToBlockBonus,2,0,Dice6Bonus,3,0,None,0,i,s,0",
       "5,PassiveSkill,0,0,AntiBlockBonus,4,0,MoralePenalty,1,0,None,0,i,s,0",
       "6,PassiveSkill,0,0,DrunkenBonus,4,0,None,0,0,None,0,i,s,0",
       "30,ActiveSkill,0,0,Attack,3,4,None,0,0,Attack,2,i,s,0"}));
  // The rows differ only in their id and in the last cell, the skill, so a duel with enemy 2
  // differs from one with enemy 1 by skill 30 alone.
  l_Enemy::LoadFromCSV(FixtureTable("l_Enemy",
      {"1,0,Buccaneer,e,8,7,3,2,5,4,3,2,0",
       "2,0,Buccaneer,e,8,7,3,2,5,4,3,2,30",
       "3,0,Buccaneer,e,8,7,3,2,5,4,3,2,0"}));
}

// Node 100 offers the choices; the others are last nodes paying results.
void LoadEventTables() {
  l_ConditionType::LoadFromCSV(ConditionTypes());
  // The event nodes refer to these rows by id, so renumbering one changes what a node pays. Result
  // 23 takes 100 from a ship whose whole hull is 40, which is how node 310 sinks the Sloop.
  l_ResultType::LoadFromCSV(FixtureTable("l_ResultType",
      {"1,Death,0,Captain,0",
       "2,Exp,150,Captain,0",
       "3,ShipHP,-30,None,0",
       "4,Gold,-100,None,0",
       "5,AddCargo,12,None,0",
       "6,RemoveCargo,11,None,0",
       "7,ShipType,2,None,0",
       "8,AddPet,1,None,0",
       "9,Food,50,None,0",
       "10,Exp,20,AllCrew,0",
       "11,Effect,2,None,0",
       "12,Effect,1,LastChoice,0",
       "13,AddItem,13,Captain,0",
       "14,Missing,0,LastChoice,0",
       "15,Morale,-1,AllCrew,0",
       "16,SubClass,2,LastChoice,0",
       "17,RemoveItem,13,LastChoice,0",
       "18,Effect,3,LastChoice,0",
       "19,Death,0,LastChoice,0",
       "20,ShipHP,-10,None,0",
       "21,Missing,0,Captain,0",
       "22,AddItem,13,LastChoice,0",
       "23,ShipHP,-100,None,0",
       "24,Gold,40,None,0"}));
  // Cells seven to nine hold the choices a node offers, and the four before the text hold its
  // results. Node 102, for example, offers nothing and pays results 3, 20 and 5. Result 999 of
  // node 110 has no row in l_ResultType, and adding one would turn that dangling reference into a
  // valid one.
  l_EventNode::LoadFromCSV(FixtureTable("l_EventNode",
      {"100,1,0,0,0,0,201,202,203,0,0,0,0,s",
       "101,1,0,0,0,0,0,0,0,1,2,0,0,s",
       "102,1,0,0,0,0,0,0,0,3,20,5,0,s",
       "103,1,0,0,0,0,0,0,0,4,9,0,0,s",
       "104,1,0,0,0,0,0,0,0,6,5,0,0,s",
       "105,1,0,0,0,0,0,0,0,7,8,0,0,s",
       "106,1,0,0,0,0,0,0,0,12,18,22,19,s",
       "107,1,0,0,0,0,0,0,0,14,10,0,0,s",
       "108,1,0,0,0,0,0,0,0,0,0,0,0,s",
       "109,1,0,0,0,0,0,0,0,11,13,21,0,s",
       "110,1,0,0,0,0,0,0,0,16,15,999,0,s",
       "300,2,0,30,0,31,301,302,303,0,0,0,0,s",
       "302,2,0,32,0,0,0,0,0,9,0,0,0,s",
       "303,2,0,33,0,0,0,0,0,24,0,0,0,s",
       "304,2,0,34,0,0,0,0,0,0,0,0,0,s",
       "310,3,0,35,0,0,305,0,0,23,0,0,0,s",
       "320,4,0,36,0,0,206,0,0,0,0,0,0,s"}));
  // Choices link the nodes into paths: node 300 offers choice 301, which leads to node 302, and
  // choice 302, whose duel with enemy 1 leads to 303 or 304. Some references have no row on
  // purpose of the data as it stands: choice 207 leads to node 777 and choice 205 names enemy 99.
  // Keep those ids unused when adding nodes or enemies.
  l_EventChoice::LoadFromCSV(FixtureTable("l_EventChoice",
      {"201,0,Strength,5,Sailing,5,0,Dice,8,Strength,Sailing,0,101,-1,0,0,-1,-1,0,0",
       "202,0,Gold,50,Strength,5,0,Duel,1,Strength,Strength,0,101,-1,0,0,102,-1,0,0",
       "203,0,None,0,None,0,0,None,0,None,None,0,101,108,100,0,102,108,0,0",
       "204,0,Food,10,ShipHP,40,0,None,0,None,None,0,101,108,0,0,102,108,100,0",
       "205,0,None,0,None,0,0,Duel,99,Strength,Strength,0,101,-1,0,0,102,-1,0,0",
       "206,0,None,0,None,0,0,RevoltDuel,0,Strength,Strength,0,101,-1,0,0,102,-1,0,0",
       "207,0,None,0,None,0,0,None,0,None,None,0,777,-1,0,0,-1,-1,0,0",
       "208,0,None,0,None,0,0,None,0,None,None,0,101,108,0,50,-1,-1,0,0",
       "301,0,None,0,None,0,41,None,0,None,None,1,302,-1,0,0,-1,-1,0,0",
       "302,0,None,0,None,0,42,Duel,1,Strength,Strength,0,303,-1,0,0,304,-1,0,0",
       "303,0,None,0,None,0,43,Searching,3,Insight,None,0,303,-1,0,0,304,-1,0,0",
       "305,0,None,0,None,0,45,None,0,None,None,0,304,-1,0,0,-1,-1,0,0"}));
  l_Event::LoadFromCSV(FixtureTable("l_Event", {"1,0,100,i,o", "2,0,300,i,o", "3,0,310,i,o", "4,0,320,i,o"}));
  // Each chapter's pool has a single event, so the draw has one possible outcome. Chapter 3 also
  // names event 2, but with 0 where the other rows have 10, which leaves it nothing to draw.
  l_EventPool::LoadFromCSV(FixtureTable("l_EventPool",
      {"1,1,2,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0",
       "2,2,3,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0",
       "3,3,2,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0",
       "4,4,1,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0",
       "5,5,4,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0"}));
  // The weather never turns: a clear sky whatever the luck.
  l_WeatherPool::LoadFromCSV(FixtureTable("l_WeatherPool",
      {"1,1,0,100,0,0,0,100,0",
       "2,2,0,100,0,0,0,100,0",
       "3,3,0,100,0,0,0,100,0",
       "4,4,0,100,0,0,0,100,0",
       "5,5,0,100,0,0,0,100,0"}));
  l_Chapter::LoadFromCSV(FixtureTable("l_Chapter",
      {"1,0,0,c,1,1,3,0,1,0",
       "2,0,0,c,2,1,3,0,2,0",
       "3,0,0,c,3,1,3,0,3,0",
       "4,0,0,c,4,1,3,0,4,0",
       "5,0,0,c,5,1,3,0,5,0"}));
}

// The accessor is passed as a member function pointer because the row classes do not agree on its
// name: l_DuelSkills has Id, the others used here have ID. The id must belong to a loaded row,
// since the result of First is dereferenced directly. The reference is good only while the table
// stays loaded.
template <typename Row, typename Id>
const Row& RowWithId(std::int32_t id, Id id_of) {
  return *Row::First([&](const Row& row) { return (row.*id_of)() == id; });
}

}  // namespace

// The tuning member is built before the body runs, so its values are in place while the other
// tables load. The turn count, win point and message ids are written from the class constants, so
// a test that compares against kTurnCount follows a change of the value.
VoyageTables::VoyageTables()
    : tuning(TuningTable::Entries{{"Morale1", "20"},
                                  {"Morale2", "40"},
                                  {"Morale3", "60"},
                                  {"Morale4", "80"},
                                  {"Morale5", "95"},
                                  {"MoraleDefault", "50"},
                                  {"StartMoney", "1000"},
                                  {"BaseShipName", "{0}'s {1}"},
                                  {"BattleTurnCount", std::to_string(kTurnCount)},
                                  {"BattleWinPoint", std::to_string(kWinPoint)},
                                  {"SearchingCardCount", "6"},
                                  {"BaseSpeedRatio", "100"},
                                  {"SailingSkillContributeRatio", "10"},
                                  {"ReturningSpeedRatio", "50"},
                                  {"WeatherRatioClean", "100"},
                                  {"WeatherRatioCloudy", "100"},
                                  {"WeatherRatioRain", "100"},
                                  {"WeatherRatioStorm", "100"},
                                  {"WeatherRatioFog", "100"},
                                  {"SailFoodVariation", "10"},
                                  {"BaseMoraleVarience", "0"},
                                  {"BaseFoodToMorale", "0"},
                                  {"BaseFoodConsumption", "4"},
                                  {"StarvingDay", "30"},
                                  {"SunkenMessage", std::to_string(kSunkenText)},
                                  {"AllCrewMissingMessage", std::to_string(kCrewLostText)},
                                  {"AbondonSailingPenelty", "50"},
                                  {"SailResultGoldToEXPRatio", "40"},
                                  {"ExpBonusPer", "50"},
                                  {"RepairTimeRatio", "50"},
                                  {"FreeStorySlot", "2"},
                                  {"MaxStorySlot", "3"}}) {
  UnloadAll();
  LoadCrewTables();
  LoadShipTables();
  LoadDuelTables();
  LoadEventTables();
  l_Language::SetCurrentLanguage(eLanguage::English);
  // Reseeding on each construction makes the draws of GameUtility's generator repeat, whatever an
  // earlier test has already drawn from it.
  GameUtility::SetSeed(7);
}

// The body runs before the members are destroyed, so the tuning values are still loaded while the
// other tables are emptied.
VoyageTables::~VoyageTables() { UnloadAll(); }

const l_DuelSkills& VoyageTables::Skill(std::int32_t id) { return RowWithId<l_DuelSkills>(id, &l_DuelSkills::Id); }
const l_Enemy& VoyageTables::Enemy(std::int32_t id) { return RowWithId<l_Enemy>(id, &l_Enemy::ID); }
const l_EventChoice& VoyageTables::Choice(std::int32_t id) { return RowWithId<l_EventChoice>(id, &l_EventChoice::ID); }
const l_EventNode& VoyageTables::Node(std::int32_t id) { return RowWithId<l_EventNode>(id, &l_EventNode::ID); }

// Needs a live VoyageTables, since the crew, the ships and the chapters come from its rows. The
// crew is added and a ship is selected before anyone is put on board by uid.
void FillPortStory(d_Story& story, int recruits) {
  const l_Sailor& row = l_Sailor::Rows().front();
  // The captain's uid of -1 cannot collide with the recruits, who count up from 0.
  story.data_captain.initialize(-1, "Anne", row);
  for (int uid = 0; uid < recruits; ++uid) {
    d_Sailor sailor;
    sailor.initialize(uid, "Tom", row);
    story.AddCrew(std::move(sailor));
  }
  // As uids start at 0, this is also the first unused one: three recruits hold 0, 1 and 2, and the
  // value is 3.
  story.sailor_last_id = recruits;  // the ids handed out so far
  for (const l_Ship* ship_row : l_Ship::GetBaseShipList()) {
    story.list_ship.emplace_back();
    story.list_ship.back().Initialize(*ship_row, "Anne");
  }
  // Only the front ship is unlocked, and the index below selects that same ship.
  story.list_ship.front().Unlock();
  story.select_ship_index = 0;
  for (int uid = 0; uid < recruits; ++uid) story.InsertOnBoardSailor(uid);
  story.CreateChapterList();
  // Every crew member the same, so the tests choose who differs.
  std::vector<d_Sailor*> crew{&story.data_captain};
  // These pointers lead to the sailors inside the story, so the crew list must not change while
  // they are in use.
  for (d_Sailor& sailor : story.list_crew) crew.push_back(&sailor);
  for (d_Sailor* sailor : crew) {
    // The three stats are levelled at 3 because the first sailor row gives them different values;
    // the other stats stay as initialize left them.
    for (const e_EffectType type : {e_EffectType::Strength, e_EffectType::Sailing, e_EffectType::Fortitude}) {
      VoyageStory::SetStat(*sailor, type, 3);
    }
  }
}

// Starts from the port story and then puts it to sea by hand. AtNode has to come last, because its
// capture is taken from the voyage's crew and the ship, which OnBoard and OnSail have just
// prepared.
VoyageStory::VoyageStory(int recruits) : story_(std::make_unique<d_Story>()) {
  d_Story& story = *story_;
  FillPortStory(story, recruits);
  story.data_sail.OnBoard(story.data_captain, story.list_ship_crew);
  story.data_sail.is_sailing = true;
  story.Cur_Ship()->OnSail(100);
  story.data_wallet.OnSail(100);
  AtNode(100);
}

// The node id and the node pointer are set together so that they agree, while tid stays 1
// whichever node is chosen. A test that changes the crew or the ship and wants the capture to
// include the change has to call this again.
void VoyageStory::AtNode(std::int32_t node_id) {
  d_Event& current = event();
  current.tid = 1;
  current.cur_nid = node_id;
  current.cur_node_t = &VoyageTables::Node(node_id);
  current.data_capture.Initialize(voyage().list_sailor, ship());
}

void VoyageStory::SetStat(d_Sailor& sailor, e_EffectType type, std::int32_t value) {
  // AddStat takes a difference, not a target: with a base of 5 and a value of 3 it adds -2. The
  // refresh must follow, or the final value would still reflect the old base.
  sailor.AddStat(type, value - sailor.GetBaseStat(type));
  sailor.refresh_final_stat();
}

}  // namespace tidebook::testing
