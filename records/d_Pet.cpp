/*
 * Picks a pet's next gift in proportion to the four weights in its row. RandomEvent adds the
 * weights up, makes a draw over that sum and lets EventOfDraw find the gift whose stretch holds
 * the draw.
 */
#include "records/d_Pet.h"

#include <algorithm>
#include <array>
#include <limits>

#include "services/utility/GameUtility.h"
#include "tables/l_Pet.h"

namespace tidebook {

namespace {

struct Weight {
  ePetEvent event;
  std::int32_t rate;
};

// In the order the draw walks through them.
std::array<Weight, 4> Weights(const l_Pet& table) {
  return {Weight{ePetEvent::Gold, table.RateGold()}, Weight{ePetEvent::Food, table.RateFood()},
          Weight{ePetEvent::Morale, table.RateMorale()}, Weight{ePetEvent::Ship, table.RateShipHp()}};
}

// Adds in 64 bits and caps the result, so large weights cannot wrap to a negative sum.
std::int32_t WeightSum(const l_Pet& table) {
  std::int64_t sum = 0;
  for (const Weight& weight : Weights(table)) sum += weight.rate;
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void d_Pet::Initialize(const l_Pet& table) {
  id = table.ID();
  l_table = &table;
}

// With weights 10, 20, 0 and 70 the bounds are 10, 30, 30 and 100: a draw of 9 is Gold, 10 is Food
// and 30 is Ship. A zero weight does not move the bound, so its gift cannot be drawn.
std::optional<ePetEvent> d_Pet::EventOfDraw(const l_Pet& table, std::int32_t draw) {
  std::int64_t bound = 0;
  for (const Weight& weight : Weights(table)) {
    bound += weight.rate;
    if (draw < bound) return weight.event;
  }
  return std::nullopt;
}

void d_Pet::RandomEvent() {
  if (!l_table) return;
  const std::int32_t sum = WeightSum(*l_table);
  if (sum <= 0) return;
  if (const auto event = EventOfDraw(*l_table, GameUtility::Random(0, sum))) event_type = *event;
}

void d_Pet::LoadSetting() {
  l_table = l_Pet::FindByKey(id);
}

}  // namespace tidebook
