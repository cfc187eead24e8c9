/*
 * Works out how heavily an event pool row weighs for the current voyage. Initialize binds the row
 * with a weight of 0, and Setup_Condition then adds the row's base rate and the rate of each of
 * its five conditions that holds for the story, sail and ship. The weight is a snapshot, so
 * Setup_Condition has to run again when any of these change. After loading, LoadSetting must bind
 * the row before the weight can be worked out.
 */
#include "records/d_EventPool.h"

#include <algorithm>
#include <limits>

#include "records/RowRef.h"
#include "records/d_Sail.h"
#include "records/d_Ship.h"
#include "records/d_Story.h"
#include "services/utility/GameMath.h"
#include "tables/l_EventPool.h"

namespace tidebook {

namespace {

// unit < 0: below, 0: equal, > 0: above.
template <typename Number>
bool Compare(Number actual, std::int32_t unit, Number value) {
  if (unit < 0) return actual < value;
  // Exact equality, for floats too: a morale average of 49.5 does not equal 49 or 50.
  if (unit == 0) return actual == value;
  return actual > value;
}

}  // namespace

void d_EventPool::Initialize(const l_EventPool& row) {
  l_table = &row;
  id = row.ID();
  rate = 0;
}

bool d_EventPool::Is_RebellionEvent() const {
  return l_table->EventAddConditionType1() == e_EventAddConditionType::Rebel ||
         l_table->EventAddConditionType2() == e_EventAddConditionType::Rebel;
}

void d_EventPool::Setup_Condition(const d_Story& story, const d_Sail& sail, const d_Ship& ship) {
  // With exactly one free sailor a rebellion event gets weight 0, whatever its base rate and other
  // conditions would add.
  if (Is_RebellionEvent() && sail.freedom_sailor_count() == 1) {
    rate = 0;
    return;
  }
  const l_EventPool& row = *l_table;
  // Six 32-bit numbers are summed in 64 bits, so the sum cannot overflow before it is clamped.
  const std::int64_t weight =
      std::int64_t{row.BaseEventRate()} +
      get_rate(row.EventAddConditionType1(), row.EventAddConditionUnit1(), row.EventAddConditionValue1(),
               row.EventAddConditionRate1(), story, sail, ship) +
      get_rate(row.EventAddConditionType2(), row.EventAddConditionUnit2(), row.EventAddConditionValue2(),
               row.EventAddConditionRate2(), story, sail, ship) +
      get_rate(row.EventAddConditionType3(), row.EventAddConditionUnit3(), row.EventAddConditionValue3(),
               row.EventAddConditionRate3(), story, sail, ship) +
      get_rate(row.EventAddConditionType4(), row.EventAddConditionUnit4(), row.EventAddConditionValue4(),
               row.EventAddConditionRate4(), story, sail, ship) +
      get_rate(row.EventAddConditionType5(), row.EventAddConditionUnit5(), row.EventAddConditionValue5(),
               row.EventAddConditionRate5(), story, sail, ship);
  // Negative rates can pull the sum below zero, and the weight stops at 0: a base of 100 with 50
  // and -200 gives -50, stored as 0.
  rate = static_cast<std::int32_t>(std::clamp<std::int64_t>(weight, 0, std::numeric_limits<std::int32_t>::max()));
}

// Returns the whole rate when the condition holds and 0 otherwise; how far the value is exceeded
// makes no difference.
std::int32_t d_EventPool::get_rate(e_EventAddConditionType type, std::int32_t unit, std::int32_t value,
                                   std::int32_t rate, const d_Story& story, const d_Sail& sail, const d_Ship& ship) {
  bool holds = false;
  switch (type) {
    case e_EventAddConditionType::Weather:
      holds = Compare(static_cast<std::int32_t>(sail.data_weather.cur_weather), unit, value);
      break;
    case e_EventAddConditionType::PrecedingNode:
      // The unit is ignored here: the condition holds when the node id appears anywhere in the
      // story's list.
      holds = std::find(story.list_acc_event_node.begin(), story.list_acc_event_node.end(), value) !=
              story.list_acc_event_node.end();
      break;
    case e_EventAddConditionType::SailingDays:
      holds = Compare(sail.sail_days, unit, value);
      break;
    case e_EventAddConditionType::SailingDistance:
      holds = Compare(sail.sail_distance, unit, value);
      break;
    case e_EventAddConditionType::SumLuck:
      holds = Compare(sail.Get_SailorSumStat(e_EffectType::Luck), unit, value);
      break;
    case e_EventAddConditionType::ShipHP:
      // Hull as a whole percentage, rounded down: 45 of 80 is 56.25, so 56, which is not above 56.
      // The casts keep the division from being done in integers.
      holds = Compare(GameMath::FloorToInt(static_cast<float>(ship.durability) /
                                           static_cast<float>(ship.max_durability) * 100.0f),
                      unit, value);
      break;
    case e_EventAddConditionType::Morale:
      // The average is a float, so the value is converted to match; Compare takes both numbers as
      // one type.
      holds = Compare(sail.Get_SailorMoraleAverage(), unit, static_cast<float>(value));
      break;
    case e_EventAddConditionType::Disease:
      holds = Compare(sail.Get_DebuffSailorCount(e_BuffType::Disease), unit, value);
      break;
    case e_EventAddConditionType::Injury:
      holds = Compare(sail.Get_DebuffSailorCount(e_BuffType::Injury), unit, value);
      break;
    case e_EventAddConditionType::Rebel:
      holds = Compare(sail.Get_Rebel(), unit, value);
      break;
    case e_EventAddConditionType::CaptainClass:
      // A captain's own quest: the value is a class, compared as the unit says.
      holds = Compare(static_cast<std::int32_t>(story.data_captain.Type()), unit, value);
      break;
    // An unused condition slot never holds, so its rate adds nothing.
    case e_EventAddConditionType::None:
      break;
  }
  return holds ? rate : 0;
}

void d_EventPool::LoadSetting() {
  // The row is found by the stored id; Is_RebellionEvent and Setup_Condition both read through
  // this pointer without a null test.
  l_table = &RowRef::ByKey<l_EventPool>("an event pool entry", id);
}

}  // namespace tidebook
