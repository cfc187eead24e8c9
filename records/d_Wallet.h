#pragma once

#include <cstdint>

#include "records/d_Base.h"
#include "records/ePayment_Type.h"

namespace tidebook {

// A story's money and food. The voyage keeps its earnings apart (gold_sail) until the ship is
// back; food exists only on a voyage, so max_food is 0 in port.
class d_Wallet : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("gold", self.gold);
    visit("gold_sail", self.gold_sail);
    visit("gold_remain", self.gold_remain);
    visit("food", self.food);
    visit("max_food", self.max_food);
  }

  std::int32_t gold = 0;
  std::int32_t gold_sail = 0;
  std::int32_t gold_remain = 0;
  std::int32_t food = 0;
  std::int32_t max_food = 0;

  std::int32_t Total_Gold() const;
  // Adverts and unknown kinds are always affordable.
  bool Is_Enough(ePayment_Type type, std::int32_t cost) const;
  // Money never drops below 0; food stays within 0 .. max_food.
  void OnPayment(ePayment_Type type, std::int32_t cost);
  void OnGain(ePayment_Type type, std::int32_t cost);
  void OnSail(std::int32_t food_count);
  // The voyage money left after the experience share goes into the port money.
  void OnReturnSail();
};

}  // namespace tidebook
