/*
 * Maps each whole-number tuning key to the lowest and highest value it may take. Of picks the
 * range in a single switch that groups the keys sharing the same limits, and it keeps no state.
 * Both ends belong to the range: TextTableCheck reports only values below low or above high.
 */
#include "tables/TuningRanges.h"

namespace tidebook {

namespace {

constexpr std::int32_t kPercent = 100;
constexpr std::int32_t kRatio = 1000;       // per-cent ratios that may scale beyond double
// Seven days, which is 604,800 seconds.
constexpr std::int32_t kSeconds = 7 * 24 * 3600;
constexpr std::int32_t kCount = 1000;
constexpr std::int32_t kMoney = 1'000'000'000;
// Like kMoney, it stays below 2,147,483,647, the largest std::int32_t.
constexpr std::int32_t kTextId = 2'000'000'000;

}  // namespace

std::optional<TuningRanges::Range> TuningRanges::Of(e_SystemVariable key) {
  using K = e_SystemVariable;
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a new key without a range.
  switch (key) {
    case K::MaxStorySlot:
    case K::FreeStorySlot:
      // Bounds each count alone. TextTableCheck compares the two, so 5 free slots of at most 3
      // pass here and are reported there.
      return Range{1, kMaxStorySlots};
    case K::Morale1:
    case K::Morale2:
    case K::Morale3:
    case K::Morale4:
    case K::Morale5:
    case K::MoraleDefault:
    case K::ShipRepairLimit:
    case K::SailLimitShipHP:
    case K::ExpBonusPer:
    case K::AbondonSailingPenelty:
    case K::CounterAttackRatio:
    case K::RandomEventRate:
      return Range{0, kPercent};
    case K::RepairTimeRatio:
    case K::BaseSpeedRatio:
    case K::ReturningSpeedRatio:
    case K::WeatherRatioClean:
    case K::WeatherRatioCloudy:
    case K::WeatherRatioRain:
    case K::WeatherRatioStorm:
    case K::WeatherRatioFog:
    case K::SailResultGoldToEXPRatio:
      return Range{0, kRatio};
    case K::SailingSkillContributeRatio:
      // Starts at 1 because the rules divide by this value.
      return Range{1, kRatio};
    case K::RecommendQuestLevelVariation:
    case K::BaseStatRandomRange:
    case K::StarvingDay:
    case K::SailFoodVariation:
    case K::BaseMoraleVarience:
    case K::BaseFoodToMorale:
    case K::BaseFoodConsumption:
    case K::BattleWinPoint:
      return Range{0, kCount};
    case K::ExpBonusUnit:
    case K::BattleTurnCount:
    case K::SearchingCardCount:
      return Range{1, kCount};
    case K::RandomEventMaxInterval:
    case K::RandomEventMinInterval:
    case K::RandomEventWaitingTime:
    case K::DeckDialogueDelayMAX:
    case K::DeckDialogueDelayMIN:
    case K::DialogueTime:
    case K::TutorialFirstSailorTime:
      return Range{0, kSeconds};
    case K::TutorialFirstSailorCost:
    case K::StartMoney:
      return Range{0, kMoney};
    case K::SunkenMessage:
    case K::AllCrewMissingMessage:
      return Range{1, kTextId};
    case K::BaseShipName:
      return std::nullopt;
  }
  // Reached only by a value that matches none of the cases above.
  return std::nullopt;
}

}  // namespace tidebook
