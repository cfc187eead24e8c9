/*
 * Runs a port slot through its cycle: Bind or LoadSetting gives it a row, Reset empties it,
 * Register seats a sailor and StartTimer sets the finish. Nothing ticks in between; each read
 * works out the time left from the finish and the advert time. Without a row, calls that need one
 * throw.
 */
#include "records/d_PortSlot.h"

#include <stdexcept>

#include "records/RowRef.h"
#include "tables/l_Port.h"

namespace tidebook {

e_SlotType d_PortSlot::Type() const { return Row().SlotType(); }

// Boosts add up until Reset or StartTimer sets them back to 0.
void d_PortSlot::AdBoost() { ad_time += Row().ADtime(); }

bool d_PortSlot::GetFinish() {
  if (!is_starting) return false;
  KeepWithinLength();
  return PortTimer::Remaining(finish_time, ad_time) <= std::chrono::milliseconds::zero();
}

std::chrono::milliseconds d_PortSlot::GetRemainTime() {
  KeepWithinLength();
  return PortTimer::Remaining(finish_time, ad_time);
}

// An idle slot shows the row's full time at progress 0. With a length of 100 seconds and 25
// remaining, a running one is at 0.75.
d_PortSlot::Progress d_PortSlot::GetProgress() {
  if (!is_starting) return {0, std::chrono::seconds(Row().Time())};
  const auto remaining = GetRemainTime();
  if (total_time <= 0) return {1, std::chrono::milliseconds::zero()};
  const float progress =
      (static_cast<float>(total_time) - PortTimer::Seconds(remaining)) / static_cast<float>(total_time);
  // A negative time left would put the share above 1, so it is shown as exactly done.
  if (progress > 1) return {1, std::chrono::milliseconds::zero()};
  return {progress, remaining};
}

void d_PortSlot::LoadSetting() {
  l_table = &RowRef::ByKey<l_Port>("a port slot", id);
}

void d_PortSlot::Bind(const l_Port& table) {
  l_table = &table;
  id = table.Id();
}

void d_PortSlot::Reset(std::int32_t time, std::int32_t cost) {
  is_captain = false;
  is_starting = false;
  sailor_id = kNoSailor;
  ad_time = 0;
  total_time = time;
  start_cost = cost;
  finish_time = PortTimer::Now();
}

// Uses total_time as it stands, so the length must be set first, as Reset does.
void d_PortSlot::StartTimer() {
  ad_time = 0;
  is_starting = true;
  finish_time = PortTimer::After(total_time);
}

// A negative id marks the captain. That would include kNoSailor, so a slot is emptied through
// Reset, not here.
void d_PortSlot::Register(std::int32_t sailor) {
  sailor_id = sailor;
  is_captain = sailor < 0;
}

// The lowest id that counts as registered is -1; kNoSailor (-100) falls below it.
bool d_PortSlot::RegisteredFor(e_SlotType needs_sailor) const {
  return Type() != needs_sailor || sailor_id >= -1;
}

void d_PortSlot::KeepWithinLength() {
  if (is_starting) PortTimer::KeepWithinLength(finish_time, total_time);
}

const l_Port& d_PortSlot::Row() const {
  if (l_table == nullptr) throw std::logic_error("a port slot is used before its port row is set");
  return *l_table;
}

}  // namespace tidebook
