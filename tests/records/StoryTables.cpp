#include "StoryTables.h"

#include <chrono>

#include "support/CrewEffectTables.h"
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
  l_WeatherPool::LoadFromCSV(
      "ID,WeatherPoolID,MinClean,MaxClean,MinCloudy,MaxCloudy,MinRain,MaxRain,FogRate\n"
      "1,1,20,0,10,80,30,70,25\n2,1,40,0,20,60,30,70,0\n3,2,20,0,10,80,30,70,25\n");
  l_EventPool::LoadFromCSV(
      "ID,EventPoolID,EventID,BaseEventRate,EventAddConditionType1,EventAddConditionUnit1,EventAddConditionValue1,"
      "EventAddConditionRate1,EventAddConditionType2,EventAddConditionUnit2,EventAddConditionValue2,"
      "EventAddConditionRate2,EventAddConditionType3,EventAddConditionUnit3,EventAddConditionValue3,"
      "EventAddConditionRate3,EventAddConditionType4,EventAddConditionUnit4,EventAddConditionValue4,"
      "EventAddConditionRate4,EventAddConditionType5,EventAddConditionUnit5,EventAddConditionValue5,"
      "EventAddConditionRate5\n"
      "1,1,1,50,SailingDays,1,2,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0\n"
      "2,2,2,30,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0\n");
  l_Event::LoadFromCSV("ID,EventTitleLID,StartNode,EventIcon,EventObject\n1,0,100,i,o\n2,0,110,i,o\n");
  l_EventNode::LoadFromCSV(
      "ID,EventID,ShortDesc1LID,TextLog1LID,ShortDesc2LID,TextLog2LID,EventChoiceID1,EventChoiceID2,"
      "EventChoiceID3,EventResultID1,EventResultID2,EventResultID3,EventResultID4,Sound\n"
      "100,1,0,0,0,0,201,202,203,0,0,0,0,s\n"
      "101,1,0,0,0,0,0,0,0,0,0,0,0,s\n"
      "110,2,0,0,0,0,0,0,0,0,0,0,0,s\n");
  l_EventChoice::LoadFromCSV(
      "ID,ChoiceTitleLID,ChoiceConditionType1,ChoiceConditionValue1,ChoiceConditionType2,ChoiceConditionValue2,"
      "ChoiceTextLogLID,ChoiceType,ChoiceTypeValue,ChoiceTypeStat1,ChoiceTypeStat2,DelayResult,SuccessNodeID,"
      "SuccessNodeID2,HideSuccess,HideSuccessLuckRatio,FailureNodeID,FailureNodeID2,HideFailure,"
      "HideFailureLuckRatio\n"
      "201,0,None,0,None,0,0,Dice,8,Strength,Sailing,1,101,0,0,0,101,0,0,0\n"
      "202,0,None,0,None,0,0,Duel,1,Strength,Strength,0,101,0,0,0,101,0,0,0\n"
      "203,0,None,0,None,0,0,Searching,3,Insight,Speed,0,101,0,0,0,101,0,0,0\n");
  l_DuelSkills::LoadFromCSV(
      "Id,SkillType,SkillNameLID,SkillDescLID,SkillEffect1,SkillEffectValueX1,SkillEffectValueY1,SkillEffect2,"
      "SkillEffectValueX2,SkillEffectValueY2,TPType,TP,SkillIcon,Sound,GuideContentsID\n"
      "5,ActiveSkill,0,0,Attack,2,0,None,0,0,Attack,3,i,s,0\n"
      "6,PassiveSkill,0,0,Block,1,0,None,0,0,None,0,i,s,0\n");
  l_Enemy::LoadFromCSV(
      "ID,EnemyNameLID,EnemyClassType,EnemyAsset,MaxAtt,MinAtt,MaxAttInterval,MinAttInterval,MaxDef,MinDef,"
      "MaxDefInterval,MinDefInterval,SkillID\n"
      "1,0,Buccaneer,e,5,2,4,1,4,1,4,1,6\n");
}

}  // namespace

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
  l_Sailor::LoadFromCSV(
      "Id,ClassID,Lv,NeedExp,Strength,Fortitude,Insight,Combat,Sailing,Fishing,Foraging,Exploring,Gunnery,"
      "Medicine,Carpentry,Persuade,Intimidate,Luck,MaxCrew,MaxMorale,CaptainEffectID,ActiveSkillID,PassiveSkillID\n"
      "1,Buccaneer,1,0,6,2,3,4,5,0,1,1,1,1,1,1,1,2,2,100,1,5,0\n"
      "2,Buccaneer,2,100,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0\n"
      "3,Buccaneer,3,200,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,10,1,0,0\n");
  l_SailorAsset::LoadFromCSV("Id,ClassID,ClassAssetName\n7,Buccaneer,Buccaneer_A\n");
  l_BaseMoraleCheck::LoadFromCSV(MoraleCheckTable({{1, 0, 100, 100, 50, 0},
                                                   {2, 0, 0, 0, 20, 0},
                                                   {3, 1, 0, 0, 10, 0},
                                                   {4, 2, 0, 0, 5, 10},
                                                   {5, 3, 0, 0, 0, 10},
                                                   {6, 3, 0, 0, 0, 10}}));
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
  LoadVoyageTables();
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
