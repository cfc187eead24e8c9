/*
 * Names the tuning settings as typed keys, so code asks for a setting by enumerator rather than by
 * loose text. The EnumNames specialisation ties each key to its spelling as a string. The two
 * lists must change together: a key without an entry compiles but has no name here, and a string
 * that differs from its enumerator gives the key another text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The tuning keys of l_SystemVariable. A few keys are in the table but not read by the game
// (ShipRepairLimit, SailLimitShipHP, BaseStatRandomRange, CounterAttackRatio).
enum class e_SystemVariable : std::int32_t {
  // Each number is written out, so moving a line does not renumber the keys; inserting one in the
  // middle with a fresh number leaves the others as they are.
  MaxStorySlot = 1,
  FreeStorySlot = 2,
  // Morale1 to Morale5 are consecutive, so the key for n is n + 2: Morale4 is 6. MoraleDefault
  // follows at 8 but is not part of that run.
  Morale1 = 3,
  Morale2 = 4,
  Morale3 = 5,
  Morale4 = 6,
  Morale5 = 7,
  MoraleDefault = 8,
  ShipRepairLimit = 9,
  SailLimitShipHP = 10,
  RecommendQuestLevelVariation = 11,
  BaseStatRandomRange = 12,
  StarvingDay = 13,
  BaseShipName = 14,
  ExpBonusUnit = 15,
  ExpBonusPer = 16,
  RepairTimeRatio = 17,
  BaseSpeedRatio = 18,
  ReturningSpeedRatio = 19,
  SailingSkillContributeRatio = 20,
  SailFoodVariation = 21,
  BaseMoraleVarience = 22,
  // The spelling is the same in the enumerator and in its string below. Changing it in one place
  // only would separate the key from its text.
  AbondonSailingPenelty = 23,
  CounterAttackRatio = 24,
  // The five weather keys follow the order of e_WeatherType, each 24 above its weather: Clean is 1
  // and its key 25, Fog is 5 and its key 29. Reordering either enum would end that match.
  WeatherRatioClean = 25,
  WeatherRatioCloudy = 26,
  WeatherRatioRain = 27,
  WeatherRatioStorm = 28,
  WeatherRatioFog = 29,
  BaseFoodToMorale = 30,
  BaseFoodConsumption = 31,
  BattleTurnCount = 32,
  BattleWinPoint = 33,
  SunkenMessage = 34,
  AllCrewMissingMessage = 35,
  SailResultGoldToEXPRatio = 36,
  // The maximum comes before the minimum, 37 and then 38, so pick the pair by name and not by
  // assumed order. DeckDialogueDelayMAX and DeckDialogueDelayMIN, 41 and 42, are arranged the same
  // way.
  RandomEventMaxInterval = 37,
  RandomEventMinInterval = 38,
  RandomEventWaitingTime = 39,
  RandomEventRate = 40,
  DeckDialogueDelayMAX = 41,
  DeckDialogueDelayMIN = 42,
  DialogueTime = 43,
  SearchingCardCount = 44,
  TutorialFirstSailorCost = 45,
  TutorialFirstSailorTime = 46,
  StartMoney = 47,
};

// The specialisation stays beside the enum so that whoever includes the key type also sees its
// names. It has to be declared before anything makes the compiler instantiate EnumNames for this
// type.
template <>
struct EnumNames<e_SystemVariable> {
  static constexpr std::string_view TypeName = "e_SystemVariable";
  // The list covers the keys 1 to 47 in order, so a key's index is its number less one:
  // StartMoney, 47, is at index 46. The size is deduced, which means a forgotten entry only
  // shortens the array.
  static constexpr std::array entries = std::to_array<EnumEntry<e_SystemVariable>>({
        {"MaxStorySlot", e_SystemVariable::MaxStorySlot},
        {"FreeStorySlot", e_SystemVariable::FreeStorySlot},
        {"Morale1", e_SystemVariable::Morale1},
        {"Morale2", e_SystemVariable::Morale2},
        {"Morale3", e_SystemVariable::Morale3},
        {"Morale4", e_SystemVariable::Morale4},
        {"Morale5", e_SystemVariable::Morale5},
        {"MoraleDefault", e_SystemVariable::MoraleDefault},
        {"ShipRepairLimit", e_SystemVariable::ShipRepairLimit},
        {"SailLimitShipHP", e_SystemVariable::SailLimitShipHP},
        {"RecommendQuestLevelVariation", e_SystemVariable::RecommendQuestLevelVariation},
        {"BaseStatRandomRange", e_SystemVariable::BaseStatRandomRange},
        {"StarvingDay", e_SystemVariable::StarvingDay},
        {"BaseShipName", e_SystemVariable::BaseShipName},
        {"ExpBonusUnit", e_SystemVariable::ExpBonusUnit},
        {"ExpBonusPer", e_SystemVariable::ExpBonusPer},
        {"RepairTimeRatio", e_SystemVariable::RepairTimeRatio},
        {"BaseSpeedRatio", e_SystemVariable::BaseSpeedRatio},
        {"ReturningSpeedRatio", e_SystemVariable::ReturningSpeedRatio},
        {"SailingSkillContributeRatio", e_SystemVariable::SailingSkillContributeRatio},
        {"SailFoodVariation", e_SystemVariable::SailFoodVariation},
        {"BaseMoraleVarience", e_SystemVariable::BaseMoraleVarience},
        {"AbondonSailingPenelty", e_SystemVariable::AbondonSailingPenelty},
        {"CounterAttackRatio", e_SystemVariable::CounterAttackRatio},
        {"WeatherRatioClean", e_SystemVariable::WeatherRatioClean},
        {"WeatherRatioCloudy", e_SystemVariable::WeatherRatioCloudy},
        {"WeatherRatioRain", e_SystemVariable::WeatherRatioRain},
        {"WeatherRatioStorm", e_SystemVariable::WeatherRatioStorm},
        {"WeatherRatioFog", e_SystemVariable::WeatherRatioFog},
        {"BaseFoodToMorale", e_SystemVariable::BaseFoodToMorale},
        {"BaseFoodConsumption", e_SystemVariable::BaseFoodConsumption},
        {"BattleTurnCount", e_SystemVariable::BattleTurnCount},
        {"BattleWinPoint", e_SystemVariable::BattleWinPoint},
        {"SunkenMessage", e_SystemVariable::SunkenMessage},
        {"AllCrewMissingMessage", e_SystemVariable::AllCrewMissingMessage},
        {"SailResultGoldToEXPRatio", e_SystemVariable::SailResultGoldToEXPRatio},
        {"RandomEventMaxInterval", e_SystemVariable::RandomEventMaxInterval},
        {"RandomEventMinInterval", e_SystemVariable::RandomEventMinInterval},
        {"RandomEventWaitingTime", e_SystemVariable::RandomEventWaitingTime},
        {"RandomEventRate", e_SystemVariable::RandomEventRate},
        {"DeckDialogueDelayMAX", e_SystemVariable::DeckDialogueDelayMAX},
        {"DeckDialogueDelayMIN", e_SystemVariable::DeckDialogueDelayMIN},
        {"DialogueTime", e_SystemVariable::DialogueTime},
        {"SearchingCardCount", e_SystemVariable::SearchingCardCount},
        {"TutorialFirstSailorCost", e_SystemVariable::TutorialFirstSailorCost},
        {"TutorialFirstSailorTime", e_SystemVariable::TutorialFirstSailorTime},
        {"StartMoney", e_SystemVariable::StartMoney},
  });
};

}  // namespace tidebook
