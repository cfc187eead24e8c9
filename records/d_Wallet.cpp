/*
 * Keeps a story's port money, voyage money and food in range as they are paid, gained and carried
 * through a voyage. Sums are formed in 64 bits and then clamped, so they cannot wrap. OnSail opens
 * a voyage's accounts and OnReturnSail closes them.
 */
#include "records/d_Wallet.h"

#include <algorithm>
#include <limits>

namespace tidebook {

namespace {

// Sums of money saturate at the 32-bit range instead of wrapping round.
std::int32_t SaturatedSum(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int32_t FoodWithin(std::int64_t value, std::int32_t max_food) {
  // With max_food 10, a value of 12 gives 10 and a value of -3 gives 0.
  return SaturatedSum(std::max<std::int64_t>(0, std::min<std::int64_t>(value, max_food)));
}

std::int32_t NotBelowZero(std::int64_t value) { return SaturatedSum(std::max<std::int64_t>(0, value)); }

}  // namespace

// gold_remain is not part of the total.
std::int32_t d_Wallet::Total_Gold() const { return SaturatedSum(std::int64_t{gold} + gold_sail); }

bool d_Wallet::Is_Enough(ePayment_Type type, std::int32_t cost) const {
  switch (type) {
    case ePayment_Type::Gold: return gold >= cost;
    case ePayment_Type::Gold_Sail: return gold_sail >= cost;
    case ePayment_Type::Food: return food >= cost;
    default: return true;
  }
}

// Does not check the price: paying 50 out of 30 leaves 0. A caller that wants to refuse such a
// payment has to ask Is_Enough first.
void d_Wallet::OnPayment(ePayment_Type type, std::int32_t cost) {
  switch (type) {
    case ePayment_Type::Food: food = FoodWithin(std::int64_t{food} - cost, max_food); break;
    case ePayment_Type::Gold: gold = NotBelowZero(std::int64_t{gold} - cost); break;
    case ePayment_Type::Gold_Sail: gold_sail = NotBelowZero(std::int64_t{gold_sail} - cost); break;
    default: break;
  }
}

void d_Wallet::OnGain(ePayment_Type type, std::int32_t cost) {
  switch (type) {
    case ePayment_Type::Food: food = FoodWithin(std::int64_t{food} + cost, max_food); break;
    // The floor counts here too, because a negative cost lowers the balance.
    case ePayment_Type::Gold: gold = NotBelowZero(std::int64_t{gold} + cost); break;
    case ePayment_Type::Gold_Sail: gold_sail = NotBelowZero(std::int64_t{gold_sail} + cost); break;
    default: break;
  }
}

void d_Wallet::OnSail(std::int32_t food_count) {
  gold_sail = 0;
  gold_remain = 0;
  food = food_count;
  // The starting stock is also the cap, so food gained on the way can only refill what has been
  // eaten.
  max_food = food_count;
}

void d_Wallet::OnReturnSail() {
  // Pays in gold_remain, not gold_sail, so gold_remain must be set before this call. It is cleared
  // below, so a second call adds nothing.
  gold = SaturatedSum(std::int64_t{gold} + gold_remain);
  gold_sail = 0;
  gold_remain = 0;
  food = 0;
  max_food = 0;
}

}  // namespace tidebook
