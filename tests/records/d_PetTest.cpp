/*
 * Checks how a pet picks its gift from the weights in its table row and how it finds that row
 * again by id. EventOfDraw maps a given number to a gift, so the ranges can be tested without
 * chance; RandomEvent draws the number itself and is tested with rows that leave one outcome or
 * none.
 */
#include "records/d_Pet.h"

#include <gtest/gtest.h>

#include "support/ShippedHeader.h"
#include "tables/l_Pet.h"

namespace tidebook {
namespace {

class d_PetTest : public ::testing::Test {
 protected:
  d_PetTest() {
    l_Pet::LoadFromCSV(testing::FixtureTable("l_Pet",
        {"1,500,501,10,0,5,5,30,4,10,5,Cat",
         "2,502,503,0,0,0,0,30,4,10,5,Stone",
         "3,504,505,0,7,0,0,30,4,10,5,Gull"}));
  }
  ~d_PetTest() override { l_Pet::Unload(); }

  static const l_Pet& Row(std::int32_t id) {
    // The result of First is dereferenced unchecked, so the id must be in the rows above.
    return *l_Pet::First([id](const l_Pet& row) { return row.ID() == id; });
  }
};

TEST_F(d_PetTest, ADrawFallsIntoTheWeightsInGiftOrder) {
  struct Case {
    std::int32_t draw;
    std::optional<ePetEvent> gift;
  };
  // Weights 10, 0, 5, 5 add up to 20: 0 to 9 is Gold, 10 to 14 Morale, 15 to 19 Ship. Food has no
  // weight and gets no range, and 20 lies past the end.
  for (const Case& c : {Case{0, ePetEvent::Gold}, Case{9, ePetEvent::Gold}, Case{10, ePetEvent::Morale},
                        Case{12, ePetEvent::Morale}, Case{14, ePetEvent::Morale}, Case{15, ePetEvent::Ship},
                        Case{19, ePetEvent::Ship}, Case{20, std::nullopt}}) {
    EXPECT_EQ(d_Pet::EventOfDraw(Row(1), c.draw), c.gift) << "draw " << c.draw;
  }
}

TEST_F(d_PetTest, RandomEventDrawsOnlyGiftsWithWeight) {
  d_Pet gull;
  gull.Initialize(Row(3));
  for (int i = 0; i < 20; ++i) {
    gull.RandomEvent();
    EXPECT_EQ(gull.event_type, ePetEvent::Food);
  }
  d_Pet stone;
  stone.Initialize(Row(2));
  // Ship differs from the default Gold, so an unwanted reset would show.
  stone.event_type = ePetEvent::Ship;
  stone.RandomEvent();
  EXPECT_EQ(stone.event_type, ePetEvent::Ship) << "without weights the gift stays";
}

TEST_F(d_PetTest, LoadingFindsTheRowByIdOrNone) {
  d_Pet pet;
  pet.id = 3;
  pet.LoadSetting();
  EXPECT_EQ(pet.l_table, &Row(3));
  pet.id = 99;
  pet.LoadSetting();
  EXPECT_EQ(pet.l_table, nullptr);
  // Without a row the draw changes nothing and the default Gold remains.
  pet.RandomEvent();
  EXPECT_EQ(pet.event_type, ePetEvent::Gold);
}

}  // namespace
}  // namespace tidebook
