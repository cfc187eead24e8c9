#include "support/RulesTables.h"

#include <chrono>
#include <string>

#include "support/CrewEffectTables.h"
#include "services/utility/GameUtility.h"
#include "support/EffectTypeTable.h"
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
  UnloadAll();
  l_Effect::LoadFromCSV(EffectTable({{e_EffectType::Luck, 2},
                                     {e_EffectType::Crew_Combat, 3},
                                     {e_EffectType::Morale, -20},
                                     {e_EffectType::Ship_HP, 10},
                                     {e_EffectType::Crew_Sailing, 2}}));
  l_EffectType::LoadFromCSV(EffectTypeTable(8));
  l_ShipType::LoadFromCSV(
      "Id,ShipType,DeckAssetName,ShipAssetname,ShipNameLID\n1,Sloop,Deck,Ship,10200\n2,Brigantine,Deck,Ship,10201\n");
  l_BaseMoraleCheck::LoadFromCSV(SteadyCrewMoraleTable());
  l_LinkBuff::LoadFromCSV(LinkBuffTable({{e_EffectType::Crew_Combat, e_EffectType::Combat},
                                         {e_EffectType::Crew_Sailing, e_EffectType::Sailing}}));
  l_Dialogue::LoadFromCSV(
      "ID,DialogueClass,DialogueCap,DialogueTrigger,DialogueConditionType1,DialogueConditionUnit1,"
      "DialogueConditionValue1,DialogueConditionType2,DialogueConditionUnit2,DialogueConditionValue2,DialogueRate,"
      "BubbleType,DialogueLID\n"
      "1,Buccaneer,1,Gift,None,0,0,None,0,0,10,0,30200\n"
      "2,Buccaneer,0,Gift,ItemBuffID,0,13,None,0,0,10,0,30201\n"
      "3,Buccaneer,0,Gift,SailingDays,1,2,None,0,0,10,0,30202\n"
      "4,Buccaneer,0,Intro,Morale,0,3,ShipHP,-1,50,10,0,30203\n"
      "5,Buccaneer,0,Bonus,None,0,0,None,0,0,0,0,30204\n");
  l_Effect::ListToDictionary();
  l_EffectType::ListToDictionary();
  l_ShipType::ListToDictionary();
  l_BaseMoraleCheck::ListToDictionary();
  l_LinkBuff::ListToDictionary();
  l_Dialogue::ListToDictionary();

  l_Sailor::LoadFromCSV(
      "Id,ClassID,Lv,NeedExp,Strength,Fortitude,Insight,Combat,Sailing,Fishing,Foraging,Exploring,Gunnery,"
      "Medicine,Carpentry,Persuade,Intimidate,Luck,MaxCrew,MaxMorale,CaptainEffectID,ActiveSkillID,PassiveSkillID\n"
      "1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,2,100,1,0,0\n"
      "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0\n"
      "3,Renegade,1,0,3,3,3,3,3,0,1,1,1,1,1,1,1,2,2,100,1,0,0\n");
  l_SailorAsset::LoadFromCSV("Id,ClassID,ClassAssetName\n7,Buccaneer,Buccaneer_A\n8,Renegade,Renegade_A\n");
  l_Class::LoadFromCSV(
      "Id,ClassID,ShortStoryLID,LongStoryLID,ClassNameLID,CaptainNameLID,SailorNamePoolID,RevoltAI,EndingLID,"
      "LongStoryEndingLID,EndingImg\n"
      "1,Buccaneer,0,0,10000,10100,1,0,0,0,e\n2,Renegade,0,0,10001,10101,2,0,0,0,e\n");
  l_NamePool::LoadFromCSV("Id,PoolID,NameLID\n1,1,10800\n2,2,10801\n");
  l_Language::LoadFromCSV(
      "Id,Code,ENG,KOR,Desc\n10100,Captain1,Anne,앤,\n10101,Captain2,Jack,잭,\n10800,NamePoolM1,Tom,톰,\n"
      "10801,NamePoolM2,Ned,네드,\n10200,ShipName1,Sloop,슬루프,\n10201,ShipName2,Brig,브리그,\n");
  l_ItemBuff::LoadFromCSV(
      "Id,BuffNameLID,BuffDescriptionLID,BuffType,IconName,EffectId1,EffectId2,EffectId3,NaturalCureSail,"
      "NaturalCureDay,ClinicCureCost,ClinicCureTime,Loyalty\n"
      "10,0,0,Disease,i,3,0,0,-1,5,50,60,0\n"
      "11,0,0,Injury,i,0,0,0,-1,-1,30,90,0\n"
      "12,0,0,BlessCurse,i,1,0,0,1,-1,0,0,0\n"
      "13,0,0,Item,i,2,0,0,-1,-1,0,0,30\n"
      "14,0,0,Item,i,0,0,0,-1,-1,0,0,0\n"
      "15,0,0,Disease,i,0,0,0,-1,-1,0,0,0\n"
      "16,0,0,Item,i,4,0,0,-1,-1,0,0,10\n");
  l_Ship::LoadFromCSV(
      "Id,ShipType,Lv,NeedCost,NeedTime,Durability,Speed,Gun,Crew,Food,Cargo,Cannon,Deck,AdBoost\n"
      "1,Sloop,1,0,60,40,30,1,4,100,2,0,0,30\n"
      "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45\n"
      "3,Brigantine,1,-1,60,80,20,2,6,200,4,0,0,30\n");
  l_Port::LoadFromCSV(
      "Id,FacilityType,SlotType,SlotOrder,SlotLv,UnlockCost,Cost,Time,CureRate,ADtime,MaxStorage,Produce,"
      "ProduceTime,BoostTime,FacilityAssetname\n"
      "1,Tavern,Recruit,1,1,0,100,600,0,120,0,0,0,0,A\n"
      "2,Tavern,MoraleCure,2,1,300,50,300,40,60,0,0,0,0,A\n"
      "3,Clinic,Cure,1,1,200,0,0,0,90,0,0,0,0,A\n"
      "4,Clinic,Cure,2,1,400,0,0,0,90,0,0,0,0,A\n");
  l_Pet::LoadFromCSV(
      "ID,PetNameLID,PetDescLID,RateGold,RateFood,RateMorale,RateShipHp,Gold,Food,Morale,ShipHp,PetAssetName\n"
      "1,10500,10501,10,0,5,5,30,12,20,10,Cat\n");
  l_Chapter::LoadFromCSV(
      "ID,ChapterTitleLID,ChapterDescLID,ChapterIcon,ChapterNumber,ChapterLevel,WeatherConditionChangeDay,"
      "MoraleDecrease,EventPool1,EventPool2\n1,0,0,c,1,1,3,2,1,0\n");
  l_Achievement::LoadFromCSV(
      "Id,CaptainType,AchievementType,AchievementValue,AchievementGoal,AchievementLID\n1,Buccaneer,Gold,0,100,30100\n");
  l_Language::SetCurrentLanguage(eLanguage::English);
  Clock::SetCurrent(&clock);
  GameUtility::SetSeed(11);
}

RulesTables::~RulesTables() {
  Clock::SetCurrent(nullptr);
  l_Language::SetCurrentLanguage(eLanguage::English);
  UnloadAll();
}

const l_Sailor& RulesTables::SailorRow(std::int32_t id) {
  return *l_Sailor::First([id](const l_Sailor& row) { return row.Id() == id; });
}

const l_ItemBuff& RulesTables::Buff(std::int32_t id) {
  return *l_ItemBuff::First([id](const l_ItemBuff& row) { return row.Id() == id; });
}

d_Item RulesTables::ItemOf(std::int32_t id) {
  d_Item item;
  item.Initialize(Buff(id));
  return item;
}

}  // namespace tidebook::testing
