/*
 * Turns what happened during an event into log lines, by two routes. Gold, food, ship effects,
 * items and sailors' value changes are taken from the capture as amounts already gathered, while
 * cargo, durability, morale, level, experience and losses are worked out by setting the captured
 * values against the present ones. Calc_ResultLog runs the builders in a fixed order and hands
 * each outcome to the current event. The builders return new vectors and change neither the
 * capture nor the crew, so this must run while the capture still holds the values from the event's
 * start.
 */
#include "rules/ResultLogCalculator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "records/d_Sail.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"

namespace tidebook {

namespace {

// Crew indexes 0 to 3 keep item and value totals.
constexpr std::int32_t kRecordedCrew = 4;

// An empty optional adds no line, so a caller can pass on a log that may not exist without testing
// it first.
void Append(std::vector<d_Log>& logs, const std::optional<d_Log>& log) {
  if (log) logs.push_back(*log);
}

void Append(std::vector<d_Log>& logs, const std::vector<d_Log>& more) {
  logs.insert(logs.end(), more.begin(), more.end());
}

// The index must be 0 to 3, since the array is read without a bounds check. The array holds
// pointers into the capture, so the returned reference outlives this call but not the capture
// itself.
const std::vector<std::int32_t>& RemovedItems(const d_SailCapture& capture, std::int32_t index) {
  const std::array lists{&capture.sailor1_remove_item, &capture.sailor2_remove_item, &capture.sailor3_remove_item,
                         &capture.sailor4_remove_item};
  return *lists[static_cast<std::size_t>(index)];
}

const std::vector<std::int32_t>& AddedItems(const d_SailCapture& capture, std::int32_t index) {
  const std::array lists{&capture.sailor1_add_item, &capture.sailor2_add_item, &capture.sailor3_add_item,
                         &capture.sailor4_add_item};
  return *lists[static_cast<std::size_t>(index)];
}

const d_SailCapture::EffectTotals& EffectTotals(const d_SailCapture& capture, std::int32_t index) {
  const std::array totals{&capture.sailor1_effect, &capture.sailor2_effect, &capture.sailor3_effect,
                          &capture.sailor4_effect};
  return *totals[static_cast<std::size_t>(index)];
}

// A recorded value of one crew member; none when the snapshot had no such member.
template <typename Value>
std::optional<Value> Recorded(const std::vector<Value>& values, std::size_t index) {
  // A position past the snapshot gives no value instead of a zero, so the caller can tell "not
  // recorded" from "recorded as 0".
  if (index >= values.size()) return std::nullopt;
  return values[index];
}

}  // namespace

void ResultLogCalculator::Calc_ResultLog(d_Sail& voyage, const d_Ship& ship) {
  d_Event& event = voyage.cur_event;
  const d_SailCapture& capture = event.data_capture;
  // Gold and food go in as they stand in the capture, with no subtraction, unlike the durability
  // below: a ship captured at 100 and now at 70 gives -30.
  event.Add_ResultLog(d_Log::Create(eLogType::Gold, capture.gold));
  event.Add_ResultLog(d_Log::Create(eLogType::Food, capture.food));
  event.Add_ResultLog(calc_create_cargo_log_list(capture.list_cargo, ship.list_cargo_id));
  event.Add_ResultLog(calc_create_ship_effect_log_list(capture.ship_effect));
  event.Add_ResultLog(calc_create_sailor_item_log(voyage, capture));
  // A sunk ship tells what it had before the event rather than the loss.
  event.Add_ResultLog(ship.Is_Sunken() ? d_Log::Create(eLogType::ShipSunken, capture.ship_hp)
                                       : d_Log::Create(eLogType::ShipHP, ship.durability - capture.ship_hp));
  event.Add_ResultLog(calc_create_sailor_log_list(capture, voyage.list_sailor));
}

// Nets the two lists per cargo id: each entry before counts -1 and each entry now +1. With before
// {5, 5, 7} and now {5, 9}, id 5 ends at -1, 7 at -1 and 9 at +1, which gives one AddCargo line
// for 9, then RemoveCargo lines for 5 and 7. An id whose count is unchanged ends at 0 and leaves
// no line.
std::vector<d_Log> ResultLogCalculator::calc_create_cargo_log_list(const std::vector<std::int32_t>& before,
                                                                   const std::vector<std::int32_t>& now) {
  // A vector searched in sequence keeps the order of first appearance, which a map sorted by id
  // would lose.
  std::vector<std::pair<std::int32_t, std::int32_t>> counts;  // cargo id, change; in order of first appearance
  const auto count = [&counts](std::int32_t id, std::int32_t change) {
    const auto found =
        std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == counts.end()) {
      counts.emplace_back(id, change);
    } else {
      found->second += change;
    }
  };
  // The old hold is counted first, so ids that were already aboard come before newly loaded ones.
  for (const std::int32_t id : before) count(id, -1);
  for (const std::int32_t id : now) count(id, 1);

  std::vector<d_Log> added;
  std::vector<d_Log> removed;
  for (const auto& [id, change] : counts) {
    if (change > 0) Append(added, calc_create_log_list(eLogType::AddCargo, id, change));
    // The change is negated because calc_create_log_list takes a number of lines, and a negative
    // count would make none.
    if (change < 0) Append(removed, calc_create_log_list(eLogType::RemoveCargo, id, -change));
  }
  Append(added, removed);
  return added;
}

// These lines concern the ship, so the crew index argument is simply 0.
std::vector<d_Log> ResultLogCalculator::calc_create_ship_effect_log_list(const d_SailCapture::EffectTotals& changes) {
  std::vector<d_Log> logs;
  for (const auto& [type, change] : changes) Append(logs, d_Log::Create_Effect(eLogType::Effect_Ship, 0, type, change));
  return logs;
}

std::vector<d_Log> ResultLogCalculator::calc_create_sailor_item_log(const d_Sail& voyage,
                                                                    const d_SailCapture& capture) {
  // Index 0 passes before Get_DeathSailor is asked, which is what keeps the captain's lines even
  // after his death.
  const auto listed = [&voyage](std::int32_t index) { return index == 0 || !voyage.Get_DeathSailor(index); };
  std::vector<d_Log> logs;
  // The crew is walked once per kind of change instead of once in all, so that the removals of the
  // whole crew stand before the first addition, and both before the value changes.
  for (std::int32_t index = 0; index < kRecordedCrew; ++index) {
    if (listed(index))
      Append(logs, calc_create_sailor_item_log_list(eLogType::RemoveItem, index, RemovedItems(capture, index)));
  }
  for (std::int32_t index = 0; index < kRecordedCrew; ++index) {
    if (listed(index))
      Append(logs, calc_create_sailor_item_log_list(eLogType::AddItem, index, AddedItems(capture, index)));
  }
  for (std::int32_t index = 0; index < kRecordedCrew; ++index) {
    if (listed(index)) Append(logs, calc_create_sailor_effect_log_list(index, EffectTotals(capture, index)));
  }
  // The crew index comes from the recorded entry itself, so this loop follows the order of the
  // entries and not that of the crew.
  for (const auto& [index, sub_class] : capture.sailor_class) {
    if (listed(index)) logs.push_back(d_Log::Create_SubClass(index, sub_class));
  }
  return logs;
}

// An item id that occurs twice in the list gives two lines; nothing is merged here.
std::vector<d_Log> ResultLogCalculator::calc_create_sailor_item_log_list(eLogType type, std::int32_t index,
                                                                         const std::vector<std::int32_t>& items) {
  std::vector<d_Log> logs;
  for (const std::int32_t item_id : items) logs.push_back(d_Log::Create_Sailor(type, index, item_id));
  return logs;
}

std::vector<d_Log> ResultLogCalculator::calc_create_sailor_effect_log_list(std::int32_t index,
                                                                           const d_SailCapture::EffectTotals& changes) {
  std::vector<d_Log> logs;
  for (const auto& [type, change] : changes) {
    Append(logs, d_Log::Create_Effect(eLogType::Effect_Sailor, index, type, change));
  }
  return logs;
}

// One pass over the crew fills five separate lists, which are joined at the end; this gives the
// grouped order while keeping crew order inside each group. The position in the crew vector is
// also the index into the snapshot, so the two must keep the same order between capture and
// summary.
std::vector<d_Log> ResultLogCalculator::calc_create_sailor_log_list(const d_SailCapture& capture,
                                                                    const std::vector<d_Sailor*>& crew) {
  std::vector<d_Log> morale;
  std::vector<d_Log> levels;
  std::vector<d_Log> experience;
  std::vector<d_Log> dead;
  std::vector<d_Log> missing;
  for (std::size_t position = 0; position < crew.size(); ++position) {
    const d_Sailor& sailor = *crew[position];
    const auto index = static_cast<std::int32_t>(position);
    const bool is_dead = sailor.state == eSailorState::Death;
    const bool is_missing = sailor.state == eSailorState::Missing;

    const std::optional<std::int32_t> morale_then = Recorded(capture.sailor_morale, position);
    const std::int32_t morale_now = sailor.GetMoraleLevel();
    // Apart from the captain, only a sailor who is free now gets a morale line, and a position
    // without a snapshot gets none.
    if (morale_then && *morale_then != morale_now && (sailor.Is_Captain() || sailor.Is_Freedom())) {
      morale.push_back(d_Log::Create_Morale(index, *morale_then, morale_now));
    }

    const std::optional<std::int32_t> level_then = Recorded(capture.sailor_level, position);
    const std::optional<std::int32_t> exp_then = Recorded(capture.sailor_exp, position);
    if (level_then && exp_then && (sailor.Is_Captain() || !is_dead)) {
      // A level change hides the experience change. Going from level 3 with 80 experience to level
      // 4 with 10 gives a level line of 1 and no experience line of -70, which would read as a
      // loss.
      if (*level_then != sailor.lv) {
        levels.push_back(d_Log::Create_Sailor(eLogType::Level, index, sailor.lv - *level_then));
      } else if (*exp_then != sailor.exp) {
        experience.push_back(d_Log::Create_Sailor(eLogType::Exp, index, sailor.exp - *exp_then));
      }
    }

    // Only a death since the snapshot is told. A position that was not recorded counts as alive
    // before, so its death is told too; the missing are handled the same way.
    if (is_dead && !Recorded(capture.sailor_death, position).value_or(false)) {
      dead.push_back(d_Log::Create_Unavailable(index));
    }
    if (is_missing && !Recorded(capture.sailor_missing, position).value_or(false)) {
      missing.push_back(d_Log::Create_Unavailable(index));
    }
  }
  // The morale list doubles as the result, so the order of this group list is the order of the
  // lines after it.
  for (auto* group : {&levels, &experience, &dead, &missing}) Append(morale, *group);
  return morale;
}

// Makes one line per unit, so a count of 3 gives three equal lines, and a count of 0 or less gives
// none.
std::vector<d_Log> ResultLogCalculator::calc_create_log_list(eLogType type, std::int32_t value, std::int32_t count) {
  std::vector<d_Log> logs;
  for (std::int32_t made = 0; made < count; ++made) Append(logs, d_Log::Create(type, value));
  return logs;
}

}  // namespace tidebook
