/*
 * Sets up a card search from one dice roll and tells when the treasure card has been turned.
 */
#include "records/d_Search.h"

#include <algorithm>

#include "records/d_Dice.h"
#include "services/utility/GameUtility.h"
#include "tables/l_EventChoice.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

void d_Search::Initialize(const d_Ship& ship, const d_Sailor& sailor, const l_EventChoice& choice) {
  total_card_count = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::SearchingCardCount);
  d_Dice roll;
  roll.Initialize(ship, sailor, choice);
  dice_point = roll.dice_point;
  morale_point = roll.morale_point;
  all_dice_point = roll.all_dice_point;
  total_point = roll.total_point;
  // The subtraction is 64-bit so it cannot overflow. A total of 14 against 10 gives 4 turns; 8
  // against 10 gives -2, raised to 0, and the search is finished at once.
  remain_count = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{total_point} - choice.ChoiceTypeValue()));
  treasure_index = GameUtility::Random(0, total_card_count);
  list_open.clear();
}

bool d_Search::Is_Win() const {
  return std::find(list_open.begin(), list_open.end(), treasure_index) != list_open.end();
}

}  // namespace tidebook
