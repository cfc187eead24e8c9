/*
 * Keeps the state of one voyage and answers questions about its crew. OnSail resets the record for
 * a chapter and fills its event pools, while OnBoard supplies the crew as borrowed pointers; Clear
 * and LoadSetting drop those pointers, so OnBoard must run again before the crew queries mean
 * anything. Events move from next to current to previous through AddEvent and NextEvent. Distances
 * and the stat and food totals are added in 64 bits and then clamped.
 */
#include "records/d_Sail.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "records/RowRef.h"
#include "records/d_Sailor.h"
#include "services/utility/GameMath.h"
#include "tables/l_Chapter.h"
#include "tables/l_EffectType.h"
#include "tables/l_EventPool.h"

namespace tidebook {

namespace {

// Clamps instead of wrapping: 2147483650 becomes 2147483647.
std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Percentage types (value type 1) read around a neutral 100.
bool IsPercentage(e_EffectType type) {
  // When the direct lookup finds nothing, the first row whose EffectType() matches decides. A type
  // without a row counts as a plain number.
  if (const l_EffectType* row = l_EffectType::Find(type)) return row->ValueType() == 1;
  const l_EffectType* row = l_EffectType::First([type](const l_EffectType& r) { return r.EffectType() == type; });
  return row != nullptr && row->ValueType() == 1;
}

}  // namespace

// The order matters: events and logs name people by their place in this list, so reordering it
// during a voyage would point them at someone else.
void d_Sail::OnBoard(d_Sailor& captain, const std::vector<d_Sailor*>& sailors) {
  list_sailor.clear();
  list_sailor.push_back(&captain);
  list_sailor.insert(list_sailor.end(), sailors.begin(), sailors.end());
}

// The distances and the crew list are not touched here. Clear is what zeroes the distances, so it
// has to run between two voyages.
void d_Sail::OnSail(std::int32_t count, const l_Chapter& chapter) {
  is_finish = false;
  is_failure = false;
  is_returning = false;
  is_sailing = true;
  sail_count = count;
  // A voyage opens on day 1; 0 is what Clear leaves behind in port.
  sail_days = 1;
  tid = chapter.ID();
  l_table = &chapter;
  next_event.reset();
  cur_event = d_Event{};
  pre_event = d_Event{};
  data_weather = d_Weather{};
  list_daily_log.clear();
  list_event_pool.clear();
  for (const l_EventPool* row : l_EventPool::GetPool(chapter.EventPool1(), chapter.EventPool2())) {
    list_event_pool.emplace_back();
    list_event_pool.back().Initialize(*row);
  }
  // Must come after data_weather is replaced above, or the fresh record would wipe what this sets
  // up.
  data_weather.OnSail(chapter);
}

void d_Sail::Clear() {
  is_finish = false;
  is_failure = false;
  is_sailing = false;
  is_returning = false;
  // A tid of 0 means no chapter; LoadSetting relies on it to skip the table lookup.
  tid = 0;
  sail_count = 0;
  sail_days = 0;
  sail_distance = 0;
  sail_total_distance = 0;
  cur_event = d_Event{};
  pre_event = d_Event{};
  data_weather = d_Weather{};
  list_daily_log.clear();
  list_event_pool.clear();
  // The crew points into the story's crew list, which changes in port; the next voyage puts
  // its crew on board again.
  list_sailor.clear();
  l_table = nullptr;
}

// There is room for one waiting event: a second one that arrives during the delay replaces the
// first. While an event waits, cur_event and pre_event stay as they are.
void d_Sail::AddEvent(const d_Event& event) {
  if (cur_event.is_delay) {
    next_event = event;
    return;
  }
  pre_event = std::move(cur_event);
  cur_event = event;
}

// Does not look at is_delay, so the caller decides when the delayed result is over.
void d_Sail::NextEvent() {
  if (!next_event) return;
  pre_event = std::move(cur_event);
  cur_event = std::move(*next_event);
  // Moving the event out does not empty the optional; without this the same event would come
  // forward again.
  next_event.reset();
}

// At distance 30 with speed -50, moved is -20, so the ship stops at 0 and 50 - 20 = 30 is added to
// the total.
void d_Sail::Set_Distance(std::int32_t speed) {
  const std::int64_t moved = std::int64_t{sail_distance} + speed;
  std::int64_t sailed = std::abs(std::int64_t{speed});
  if (moved <= 0) {
    sailed += moved;  // the part that would have gone past the port was not sailed
    sail_distance = 0;
  } else {
    sail_distance = Saturate(moved);
  }
  // The floor of 0 keeps the total from shrinking even if the distance was already negative.
  sail_total_distance = Saturate(std::int64_t{sail_total_distance} + std::max<std::int64_t>(sailed, 0));
}

d_Sailor* d_Sail::select_sailor() const { return SailorAt(cur_event.select_sailor_index); }

d_Sailor* d_Sail::rebellion_sailor() const { return SailorAt(cur_event.revolt_sailor_index); }

// Asks whether anyone is still free, not whether all have died, so it is also true for an empty
// crew list.
bool d_Sail::Is_AllDeath() const { return freedom_sailor_count() == 0; }

std::int32_t d_Sail::freedom_sailor_count() const {
  return static_cast<std::int32_t>(
      std::count_if(list_sailor.begin(), list_sailor.end(), [](const d_Sailor* sailor) { return sailor->Is_Freedom(); }));
}

std::int32_t d_Sail::Get_SailorIndex(std::int32_t uid) const {
  for (std::size_t i = 0; i < list_sailor.size(); ++i) {
    if (list_sailor[i]->uid == uid) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// A percentage type reads around 100 in every sailor's final value, so the crew's sum adds up
// what each sailor brings beyond 100 and then stands around 100 itself: two sailors at +10 %
// make a crew at 120 %, not 320 %.
std::int32_t d_Sail::Get_SailorSumStat(e_EffectType type) const {
  const bool percentage = IsPercentage(type);
  std::int64_t sum = 0;
  for (const d_Sailor* sailor : list_sailor) {
    // A sailor without the type has to be skipped: counted as 0, they would take 100 off the sum
    // of a percentage type.
    if (!sailor->Is_Freedom() || !sailor->dic_stat.contains(type)) continue;
    sum += sailor->GetFinalStat(type) - (percentage ? 100 : 0);
  }
  // When nobody contributes, a percentage type therefore gives the neutral 100 and a plain type
  // gives 0.
  if (percentage) sum += 100;
  return Saturate(sum);
}

// Sailors who are no longer free still count, both in the sum and in the divisor, unlike in
// Get_Rebel.
float d_Sail::Get_SailorMoraleAverage() const {
  if (list_sailor.empty()) return 0;
  float sum = 0;
  for (const d_Sailor* sailor : list_sailor) sum += static_cast<float>(sailor->GetMoraleLevel());
  return sum / static_cast<float>(list_sailor.size());
}

// Counts everyone on the list, free or not.
std::int32_t d_Sail::Get_DebuffSailorCount(e_BuffType type) const {
  return static_cast<std::int32_t>(std::count_if(list_sailor.begin(), list_sailor.end(),
                                                 [type](const d_Sailor* sailor) { return sailor->Have_Debuff(type); }));
}

// Two free sailors at 10 and 15 give 12. The captain is left out of the sum and the count, so they
// do not pull the mean down.
std::int32_t d_Sail::Get_Rebel() const {
  float sum = 0;
  int count = 0;
  for (const d_Sailor* sailor : list_sailor) {
    if (!sailor->Is_Freedom() || sailor->Is_Captain()) continue;
    sum += static_cast<float>(sailor->GetRebel());
    ++count;
  }
  return count == 0 ? 0 : GameMath::FloorToInt(sum / static_cast<float>(count));
}

std::int32_t d_Sail::Get_TotalFoodConsumeCount() const {
  std::int64_t total = 0;
  // Who deserted, went missing or died eats nothing.
  for (const d_Sailor* sailor : list_sailor) {
    if (sailor->Is_Freedom()) total += sailor->GetFoodConsumeCount();
  }
  return Saturate(total);
}

// A negative index also reads as dead, and so does every index while the crew list is empty. A
// sailor who is on the list but not free counts as dead only in the Death state.
bool d_Sail::Get_DeathSailor(std::int32_t index) const {
  const d_Sailor* sailor = SailorAt(index);
  return sailor == nullptr || sailor->state == eSailorState::Death;
}

void d_Sail::SaveSetting() {
  if (next_event) next_event->SaveSetting();
  cur_event.SaveSetting();
  pre_event.SaveSetting();
  data_weather.SaveSetting();
  for (d_EventPool& pool : list_event_pool) pool.SaveSetting();
  for (d_Log& log : list_daily_log) log.SaveSetting();
}

void d_Sail::LoadSetting() {
  // Has to come before the event's own LoadSetting, so that an empty one is dropped instead of
  // loaded.
  if (next_event && next_event->Is_Empty()) next_event.reset();
  if (next_event) next_event->LoadSetting();
  cur_event.LoadSetting();
  pre_event.LoadSetting();
  data_weather.LoadSetting();
  for (d_EventPool& pool : list_event_pool) pool.LoadSetting();
  for (d_Log& log : list_daily_log) log.LoadSetting();
  // Boarded again by the story once its crew is in, if it is sailing.
  list_sailor.clear();
  l_table = nullptr;
  // In port there is no chapter to find; at sea the pointer is looked up again from the stored
  // tid.
  if (tid != 0) l_table = &RowRef::ByKey<l_Chapter>("the voyage", tid);
}

// Turns the -1 of "not on board", or any index past the crew, into nullptr, so callers must test
// the result before using it.
d_Sailor* d_Sail::SailorAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= list_sailor.size()) return nullptr;
  return list_sailor[static_cast<std::size_t>(index)];
}

}  // namespace tidebook
