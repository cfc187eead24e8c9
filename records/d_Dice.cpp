/*
 * Rolls one die and adds the sailor's and ship's bonuses, keeping the die, morale and AllDice
 * parts beside the total. A die of 4, morale 1, AllDice 2 and stats 3 and 5 make 15.
 */
#include "records/d_Dice.h"

#include <algorithm>
#include <limits>

#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "services/utility/GameUtility.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_EventChoice.h"

namespace tidebook {

void d_Dice::Initialize(const d_Ship& ship, const d_Sailor& sailor, const l_EventChoice& choice) {
  dice_point = GameUtility::RandomDice();
  const l_BaseMoraleCheck* morale = sailor.GetMoraleTable();
  // A sailor without a morale row gets no bonus.
  morale_point = morale != nullptr ? morale->AllDice() : 0;
  all_dice_point = sailor.GetFinalStat(e_EffectType::AllDice);
  // The first operand is 64 bits wide, which widens each addition after it, so the clamp sees the
  // true sum.
  const std::int64_t total = std::int64_t{dice_point} + morale_point + all_dice_point +
                             StatPoint(ship, sailor, choice.ChoiceTypeStat1()) +
                             StatPoint(ship, sailor, choice.ChoiceTypeStat2());
  total_point = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t d_Dice::StatPoint(const d_Ship& ship, const d_Sailor& sailor, e_EffectType type) {
  return d_Ship::IsShipStat(type) ? ship.GetStat(type) : sailor.GetFinalStat(type);
}

}  // namespace tidebook
