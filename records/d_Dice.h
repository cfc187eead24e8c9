#pragma once

#include <cstdint>

#include "records/d_Base.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class d_Sailor;
class d_Ship;
class l_EventChoice;

// A dice check: one die plus the sailor's morale bonus, AllDice and the choice's two stats.
class d_Dice : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("dice_point", self.dice_point);
    visit("morale_point", self.morale_point);
    visit("all_dice_point", self.all_dice_point);
    visit("total_point", self.total_point);
  }

  std::int32_t dice_point = 0;
  std::int32_t morale_point = 0;
  std::int32_t all_dice_point = 0;
  std::int32_t total_point = 0;

  void Initialize(const d_Ship& ship, const d_Sailor& sailor, const l_EventChoice& choice);

  // A ship stat is read from the ship (its full hull for Durability), any other from the sailor.
  static std::int32_t StatPoint(const d_Ship& ship, const d_Sailor& sailor, e_EffectType type);

  bool operator==(const d_Dice&) const = default;
};

}  // namespace tidebook
