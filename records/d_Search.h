#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Base.h"

namespace tidebook {

class d_Sailor;
class d_Ship;
class l_EventChoice;

// A search among face-down cards: the dice total above the choice's value gives the turns, and
// one card hides the find.
class d_Search : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("total_card_count", self.total_card_count);
    visit("dice_point", self.dice_point);
    visit("morale_point", self.morale_point);
    visit("all_dice_point", self.all_dice_point);
    visit("total_point", self.total_point);
    visit("remain_count", self.remain_count);
    visit("treasure_index", self.treasure_index);
    visit("list_open", self.list_open);
  }

  std::int32_t total_card_count = 0;
  std::int32_t dice_point = 0;
  std::int32_t morale_point = 0;
  std::int32_t all_dice_point = 0;
  std::int32_t total_point = 0;
  std::int32_t remain_count = 0;
  std::int32_t treasure_index = 0;
  std::vector<std::int32_t> list_open;

  void Initialize(const d_Ship& ship, const d_Sailor& sailor, const l_EventChoice& choice);
  // The treasure card is turned.
  bool Is_Win() const;
  // No turns remain, or the treasure is found.
  bool Is_Finish() const { return remain_count <= 0 || Is_Win(); }

  bool operator==(const d_Search&) const = default;
};

}  // namespace tidebook
