#include "StoryTables.h"

#include <chrono>

#include "tables/l_Achievement.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_LinkBuff.h"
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
}

}  // namespace

StoryTables::StoryTables()
    : tuning(TuningTable::Entries{{"StartMoney", std::to_string(kStartMoney)},
                                  {"BaseShipName", "{0}'s {1}"},
                                  {"TutorialFirstSailorTime", "30"},
                                  {"MoraleDefault", "50"},
                                  {"FreeStorySlot", "2"}}),
      clock(Clock::TimePoint(std::chrono::hours(24 * 365 * 55))) {
  UnloadAll();
  l_EffectType::LoadFromCSV(
      "Id,EffectType,ValueType,MaxValue,EffectNameLID\n"
      "1,Strength,0,99,0\n2,Fortitude,0,99,0\n3,Insight,0,99,0\n4,Combat,0,99,0\n5,Sailing,0,99,0\n"
      "6,Fishing,0,99,0\n7,Foraging,0,99,0\n8,Exploring,0,99,0\n9,Gunnery,0,99,0\n10,Medicine,0,99,0\n"
      "11,Carpentry,0,99,0\n12,Persuade,0,99,0\n13,Intimidate,0,99,0\n14,Luck,0,99,0\n15,Morale,0,999,0\n"
      "16,AllDice,0,10,0\n17,MaxCrew,0,10,0\n18,Refuse,1,300,0\n19,Leave,1,300,0\n20,Food_Consume,1,300,0\n"
      "21,Earn_Morale,1,300,0\n22,Food_Morale,1,300,0\n23,DecreseRevolt,0,100,0\n24,Crew_Combat,0,50,0\n"
      "40,Durability,0,999,0\n41,Speed,0,50,0\n42,Gun,0,99,0\n43,Crew,0,8,0\n44,Food,0,999,0\n45,Cargo,0,9,0\n");
  l_EffectType::ListToDictionary();
  l_Effect::LoadFromCSV("Id,EffectType,Value\n1,Luck,2\n2,Strength,5\n");
  l_Effect::ListToDictionary();
  l_LinkBuff::LoadFromCSV("ID,EffectType,LinkType\n1,Crew_Combat,Combat\n");
  l_LinkBuff::ListToDictionary();
  l_Sailor::LoadFromCSV(
      "Id,ClassID,Lv,NeedExp,Strength,Fortitude,Insight,Combat,Sailing,Fishing,Foraging,Exploring,Gunnery,"
      "Medicine,Carpentry,Persuade,Intimidate,Luck,MaxCrew,MaxMorale,CaptainEffectID,ActiveSkillID,PassiveSkillID\n"
      "1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,2,100,1,0,0\n"
      "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0\n"
      "3,Buccaneer,3,200,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0\n");
  l_SailorAsset::LoadFromCSV("Id,ClassID,ClassAssetName\n7,Buccaneer,Buccaneer_A\n");
  l_BaseMoraleCheck::LoadFromCSV(
      "Id,AllDice,Refuse,Leave,Revolt,Loyalty\n1,0,100,100,50,0\n2,0,0,0,20,0\n3,1,0,0,10,0\n4,2,0,0,5,10\n"
      "5,3,0,0,0,10\n6,3,0,0,0,10\n");
  l_BaseMoraleCheck::ListToDictionary();
  l_ItemBuff::LoadFromCSV(
      "Id,BuffNameLID,BuffDescriptionLID,BuffType,IconName,EffectId1,EffectId2,EffectId3,NaturalCureSail,"
      "NaturalCureDay,ClinicCureCost,ClinicCureTime,Loyalty\n"
      "10,0,0,Disease,i,0,0,0,-1,5,50,60,0\n"
      "13,0,0,Item,i,2,0,0,-1,-1,0,0,30\n");
  l_Chapter::LoadFromCSV(
      "ID,ChapterTitleLID,ChapterDescLID,ChapterIcon,ChapterNumber,ChapterLevel,WeatherConditionChangeDay,"
      "MoraleDecrease,EventPool1,EventPool2\n"
      "1,0,0,c,1,1,3,2,1,2\n"
      "2,0,0,c,2,2,3,2,3,0\n");
  l_Pet::LoadFromCSV(
      "ID,PetNameLID,PetDescLID,RateGold,RateFood,RateMorale,RateShipHp,Gold,Food,Morale,ShipHp,PetAssetName\n"
      "1,500,501,10,0,5,5,30,4,10,5,Cat\n"
      "2,502,503,0,7,0,0,30,4,10,5,Gull\n"
      "3,504,505,1,1,1,1,30,4,10,5,Crab\n");
  l_Achievement::LoadFromCSV(
      "Id,CaptainType,AchievementType,AchievementValue,AchievementGoal,AchievementLID\n"
      "1,Buccaneer,NodeID,7,2,900\n"
      "2,Renegade,Gold,0,10,901\n"
      "3,Buccaneer,Gold,0,1000,902\n");
  l_Ship::LoadFromCSV(
      "Id,ShipType,Lv,NeedCost,NeedTime,Durability,Speed,Gun,Crew,Food,Cargo,Cannon,Deck,AdBoost\n"
      "1,Sloop,1,0,60,40,30,1,3,100,2,0,0,30\n"
      "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45\n"
      "3,Brigantine,1,0,60,80,20,2,6,200,4,0,0,30\n");
  l_ShipType::LoadFromCSV(
      "Id,ShipType,DeckAssetName,ShipAssetname,ShipNameLID\n1,Sloop,Deck,Ship,7001\n2,Brigantine,Deck,Ship,7002\n");
  l_ShipType::ListToDictionary();
  l_Cargo::LoadFromCSV("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n11,1,1,Icon,120\n");
  l_Port::LoadFromCSV(
      "Id,FacilityType,SlotType,SlotOrder,SlotLv,UnlockCost,Cost,Time,CureRate,ADtime,MaxStorage,Produce,"
      "ProduceTime,BoostTime,FacilityAssetname\n"
      "1,Tavern,Recruit,1,1,0,100,600,0,120,0,0,0,0,A\n"
      "2,Tavern,MoraleCure,2,1,300,50,300,40,60,0,0,0,0,A\n"
      "3,Clinic,Cure,1,1,200,0,0,0,90,0,0,0,0,A\n");
  Clock::SetCurrent(&clock);
}

StoryTables::~StoryTables() {
  Clock::SetCurrent(nullptr);
  UnloadAll();
}

d_Sailor StoryTables::Sailor(std::int32_t uid, const std::string& name) {
  d_Sailor sailor;
  sailor.initialize(uid, name, l_Sailor::Rows().front());
  return sailor;
}

}  // namespace tidebook::testing
