/*
 * Checks the wallet's limits and the way money moves through a voyage. Gold, voyage gold and food
 * are separate fields chosen by payment type; payments stop at 0, and gains stop at the integer
 * maximum or the food capacity. Sailing opens an empty voyage purse, and returning pays into the
 * port gold and clears the voyage fields.
 */
#include "records/d_Wallet.h"

#include <gtest/gtest.h>

#include <limits>

namespace tidebook {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Leaves gold_remain at its default; the voyage test sets it by hand.
d_Wallet Wallet(std::int32_t gold, std::int32_t gold_sail, std::int32_t food, std::int32_t max_food) {
  d_Wallet wallet;
  wallet.gold = gold;
  wallet.gold_sail = gold_sail;
  wallet.food = food;
  wallet.max_food = max_food;
  return wallet;
}

TEST(d_Wallet, PaymentsAndGainsStayWithinTheirBounds) {
  struct Case {
    const char* what;
    bool gain;
    ePayment_Type type;
    std::int32_t cost;
    d_Wallet before;
    d_Wallet after;
  };
  // Amounts beyond a limit are cut, not refused: paying 150 from 100 gold leaves 0, and 5 food
  // plus 8 stops at the capacity of 10. In port the capacity is 0, so gained food is lost.
  const Case cases[] = {
      {"gold never below 0", false, ePayment_Type::Gold, 150, Wallet(100, 40, 5, 10), Wallet(0, 40, 5, 10)},
      {"voyage gold never below 0", false, ePayment_Type::Gold_Sail, 50, Wallet(100, 40, 5, 10), Wallet(100, 0, 5, 10)},
      {"food never below 0", false, ePayment_Type::Food, 8, Wallet(100, 40, 5, 10), Wallet(100, 40, 0, 10)},
      {"an advert costs no money", false, ePayment_Type::AD, 8, Wallet(100, 40, 5, 10), Wallet(100, 40, 5, 10)},
      {"food up to the capacity", true, ePayment_Type::Food, 8, Wallet(100, 40, 5, 10), Wallet(100, 40, 10, 10)},
      {"no food gained in port", true, ePayment_Type::Food, 8, Wallet(100, 0, 0, 0), Wallet(100, 0, 0, 0)},
      {"a negative gain takes gold down to 0", true, ePayment_Type::Gold, -500, Wallet(100, 40, 5, 10),
       Wallet(0, 40, 5, 10)},
      {"gold saturates", true, ePayment_Type::Gold, 10, Wallet(kMax - 5, 0, 0, 0), Wallet(kMax, 0, 0, 0)},
      {"voyage gold grows", true, ePayment_Type::Gold_Sail, 7, Wallet(100, 40, 5, 10), Wallet(100, 47, 5, 10)},
  };
  for (const Case& c : cases) {
    d_Wallet wallet = c.before;
    if (c.gain) {
      wallet.OnGain(c.type, c.cost);
    } else {
      wallet.OnPayment(c.type, c.cost);
    }
    EXPECT_EQ(wallet.gold, c.after.gold) << c.what;
    EXPECT_EQ(wallet.gold_sail, c.after.gold_sail) << c.what;
    EXPECT_EQ(wallet.food, c.after.food) << c.what;
    EXPECT_EQ(wallet.max_food, c.after.max_food) << c.what;
  }
}

TEST(d_Wallet, IsEnoughLooksAtTheFieldOfTheKind) {
  const d_Wallet wallet = Wallet(100, 40, 5, 10);
  // Having exactly the cost is enough; one more is not.
  EXPECT_TRUE(wallet.Is_Enough(ePayment_Type::Gold, 100));
  EXPECT_FALSE(wallet.Is_Enough(ePayment_Type::Gold, 101));
  EXPECT_FALSE(wallet.Is_Enough(ePayment_Type::Gold_Sail, 41));
  EXPECT_TRUE(wallet.Is_Enough(ePayment_Type::Food, 5));
  EXPECT_FALSE(wallet.Is_Enough(ePayment_Type::Food, 6));
  EXPECT_TRUE(wallet.Is_Enough(ePayment_Type::AD, 1000));
  EXPECT_EQ(wallet.Total_Gold(), 140);
  // The sum of both purses stops at the maximum instead of overflowing.
  EXPECT_EQ(Wallet(kMax, kMax, 0, 0).Total_Gold(), kMax);
}

TEST(d_Wallet, AVoyageKeepsItsMoneyApartUntilTheReturn) {
  // The leftover 9 and the 3 below show that sailing clears what an earlier voyage left behind.
  d_Wallet wallet = Wallet(100, 9, 0, 0);
  wallet.gold_remain = 3;
  wallet.OnSail(30);
  EXPECT_EQ(wallet.gold_sail, 0);
  EXPECT_EQ(wallet.gold_remain, 0);
  EXPECT_EQ(wallet.food, 30);
  EXPECT_EQ(wallet.max_food, 30);
  wallet.OnGain(ePayment_Type::Gold_Sail, 80);
  wallet.gold_remain = 25;
  wallet.OnReturnSail();
  // What reaches the port is gold_remain, not gold_sail: 100 + 25 = 125. The 80 gained at sea is
  // dropped, so gold_remain must be set before the return.
  EXPECT_EQ(wallet.gold, 125);
  EXPECT_EQ(wallet.gold_sail, 0);
  EXPECT_EQ(wallet.gold_remain, 0);
  EXPECT_EQ(wallet.food, 0);
  EXPECT_EQ(wallet.max_food, 0);
}

}  // namespace
}  // namespace tidebook
