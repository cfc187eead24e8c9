/*
 * Checks a story record against the game's rules without changing it, and describes the first
 * violation in a sentence. CheckStory goes from single values (wallet, sailors, ships) to the
 * relations between lists, and leaves the voyage for last. Observe and CheckEventStep work as a
 * pair: the caller observes the event, runs an operation, and then has the step judged by the
 * transition table. The constructor copies the effect types' maxima into a vector indexed by type
 * number, which the stat checks read; types outside the vector go through MaximumOf.
 */
#include "rules/sim/InvariantChecker.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "records/d_Story.h"
#include "tables/l_EffectType.h"

namespace tidebook {

namespace {

std::string Int(std::int64_t value) { return std::to_string(value); }

std::string SailorName(const d_Sailor& sailor) {
  return sailor.Is_Captain() ? std::string("the captain") : "sailor " + Int(sailor.uid);
}

// Whether sailor is one of the crew's own records: the lists of the ship and the voyage point
// into the crew's storage.
bool Holds(const std::vector<d_Sailor>& crew, const d_Sailor* sailor) {
  // std::less orders pointers into different arrays too, where the built-in operator gives no
  // specified result. The address must lie from data() up to, but not at, data() + size(), so null
  // or a pointer into other storage is told apart without being dereferenced.
  const std::less<const d_Sailor*> before;
  return !crew.empty() && !before(sailor, crew.data()) && before(sailor, crew.data() + crew.size());
}

// Looks at the first count elements only, so a loop that passes its index i compares element i
// with those before it and finds a duplicate at its second occurrence.
bool AnyOf(const auto& values, std::size_t count, const auto& matches) {
  for (std::size_t i = 0; i < count; ++i) {
    if (matches(values[i])) return true;
  }
  return false;
}

bool HasUid(const std::vector<d_Sailor>& crew, std::int32_t uid) {
  return AnyOf(crew, crew.size(), [uid](const d_Sailor& sailor) { return sailor.uid == uid; });
}

// A type the table does not name has no maximum of its own.
constexpr std::int64_t kNoMaximum = std::numeric_limits<std::int32_t>::max();
// Bounds the vector's growth: one row with type number 1000000 would otherwise make it a million
// entries long. Negative numbers and those from 4096 on are left to the map lookup in MaximumOf.
constexpr std::int64_t kMostIndexed = 4096;

}  // namespace

InvariantChecker::InvariantChecker() {
  const auto& rows = l_EffectType::Dic();
  // With no table the vector stays empty and types from 0 to 4095 get kNoMaximum, so for them only
  // the lower bound of 0 still has an effect.
  if (!rows) return;
  for (const auto& [type, row] : *rows) {
    const auto index = static_cast<std::int64_t>(type);
    if (index < 0 || index >= kMostIndexed) continue;
    if (static_cast<std::size_t>(index) >= maxima_by_number_.size()) {
      // Gaps between type numbers are filled with kNoMaximum: if the first row is type 3, places 0
      // to 2 hold it until rows of their own overwrite them.
      maxima_by_number_.resize(static_cast<std::size_t>(index) + 1, kNoMaximum);
    }
    // A negative maximum in a row counts as 0, which leaves 0 as the only value allowed for that
    // type.
    maxima_by_number_[static_cast<std::size_t>(index)] = std::max(row.MaxValue(), 0);
  }
}

std::int64_t InvariantChecker::MaximumOf(e_EffectType type) const {
  const auto index = static_cast<std::int64_t>(type);
  if (index >= 0 && index < kMostIndexed) {
    // A number past the vector's end had no row when the checker was made, so the table is not
    // searched for it again.
    return static_cast<std::size_t>(index) < maxima_by_number_.size() ? maxima_by_number_[static_cast<std::size_t>(index)]
                                                                      : kNoMaximum;
  }
  // A number too far out to index.
  const auto& rows = l_EffectType::Dic();
  if (!rows) return kNoMaximum;
  const auto row = rows->find(type);
  return row == rows->end() ? kNoMaximum : std::max(row->second.MaxValue(), 0);
}

// The owner's name is only made for a broken value, and the message out of line: the walk is
// the whole cost of a sound dictionary and runs for every sailor after every operation.
template <typename OwnerName>
std::optional<std::string> InvariantChecker::CheckStats(const std::map<e_EffectType, std::int32_t>& stats,
                                                        const OwnerName& owner, const char* dictionary) const {
  const auto broken = FirstOutOfBounds(stats);
  if (broken == stats.end()) return std::nullopt;
  return owner() + " " + dictionary + " " + OutOfBounds(broken->first, broken->second);
}

std::map<e_EffectType, std::int32_t>::const_iterator InvariantChecker::FirstOutOfBounds(
    const std::map<e_EffectType, std::int32_t>& stats) const {
  // Held in locals: the map's walk calls out of line, after which members would be read again.
  const std::int64_t* const maxima = maxima_by_number_.data();
  const std::size_t indexed = maxima_by_number_.size();
  for (auto entry = stats.begin(); entry != stats.end(); ++entry) {
    // A negative number wraps to a large one and is looked up in full.
    const auto number = static_cast<std::size_t>(static_cast<std::int64_t>(entry->first));
    // Type -1, for example, becomes the largest size_t and fails number < indexed, so maxima is
    // not read outside its length.
    const std::int64_t maximum = number < indexed ? maxima[number] : MaximumOf(entry->first);
    if (entry->second < 0 || entry->second > maximum) return entry;
  }
  return stats.end();
}

std::string InvariantChecker::OutOfBounds(e_EffectType type, std::int32_t value) const {
  return "effect " + Int(static_cast<std::int32_t>(type)) + " is " + Int(value) + ", outside 0.." + Int(MaximumOf(type));
}

InvariantChecker::EventStep InvariantChecker::Observe(const d_Story& story) {
  return {story.data_sail.is_sailing, story.data_sail.cur_event.tid, story.data_sail.cur_event.state};
}

std::optional<std::string> InvariantChecker::CheckStory(const d_Story& story) const {
  if (auto problem = CheckWallet(story)) return problem;
  if (auto problem = CheckSailor(story.data_captain)) return problem;
  for (const d_Sailor& sailor : story.list_crew) {
    if (auto problem = CheckSailor(sailor)) return problem;
  }
  for (const d_Ship& ship : story.list_ship) {
    if (auto problem = CheckShip(ship)) return problem;
  }
  if (auto problem = CheckCrewLists(story)) return problem;
  return CheckVoyage(story);
}

// Sailors in a state other than Default are left out: with four who eat 2 each and one of them
// Missing, the sum is 6. The captain counts too, since a voyage's list_sailor starts with the
// captain.
std::int64_t InvariantChecker::RationsOfPresentCrew(const d_Sail& voyage) {
  std::int64_t rations = 0;
  for (const d_Sailor* sailor : voyage.list_sailor) {
    if (sailor->state == eSailorState::Default) rations += sailor->GetFoodConsumeCount();
  }
  return rations;
}

std::optional<std::string> InvariantChecker::CheckNightFood(std::int64_t rations, std::int64_t food_before,
                                                            std::int64_t eaten) {
  // With rations of 12 and 9 food in store, expected is 9; with 20 in store it is 12. Taking less
  // than expected fails as well as taking more.
  const std::int64_t expected = std::min(rations, food_before);
  if (eaten == expected) return std::nullopt;
  return "the night took " + std::to_string(eaten) + " food where the crew aboard eats " + std::to_string(expected);
}

std::optional<std::string> InvariantChecker::CheckWallet(const d_Story& story) {
  const d_Wallet& wallet = story.data_wallet;
  const std::pair<const char*, std::int32_t> amounts[] = {{"gold", wallet.gold},
                                                          {"gold_sail", wallet.gold_sail},
                                                          {"gold_remain", wallet.gold_remain},
                                                          {"food", wallet.food},
                                                          {"max_food", wallet.max_food}};
  // The signs are tested before food is compared with max_food, so a negative store is reported as
  // such and not as too much food.
  for (const auto& [name, value] : amounts) {
    if (value < 0) return std::string("the wallet's ") + name + " is " + Int(value);
  }
  if (wallet.food > wallet.max_food) {
    return "the wallet holds " + Int(wallet.food) + " food, more than its store of " + Int(wallet.max_food);
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckSailor(const d_Sailor& sailor) const {
  const auto name = [&sailor] { return SailorName(sailor); };
  if (!sailor.l_cur_table) return name() + " has no sailor row for id " + Int(sailor.tid);
  if (sailor.lv < 1) return name() + " is at level " + Int(sailor.lv);
  if (sailor.exp < 0) return name() + " has " + Int(sailor.exp) + " experience";
  // The morale ceiling is the sailor's own final stat, asked for on each check, so it follows
  // changes to that stat. Morale equal to it is still within bounds.
  const std::int32_t max_morale = sailor.GetFinalStat(e_EffectType::Morale);
  if (sailor.cur_morale < 0 || sailor.cur_morale > max_morale) {
    return name() + " has morale " + Int(sailor.cur_morale) + ", outside 0.." + Int(max_morale);
  }
  // The values with items and conditions (dic_stat) are sums that every read clamps; what is
  // stored for itself is kept within bounds when written.
  if (auto problem = CheckStats(sailor.dic_base_stat, name, "base")) return problem;
  if (auto problem = CheckStats(sailor.dic_buff, name, "buff")) return problem;
  return CheckStats(sailor.dic_buff_revolt, name, "revolt buff");
}

std::optional<std::string> InvariantChecker::CheckShip(const d_Ship& ship) const {
  const auto name = [&ship] { return "ship " + Int(ship.id); };
  if (!ship.l_cur_table) return name() + " has no ship row for level " + Int(ship.lv);
  if (ship.durability < 0 || ship.durability > ship.max_durability) {
    return name() + " has durability " + Int(ship.durability) + ", outside 0.." + Int(ship.max_durability);
  }
  return CheckStats(ship.dic_stat, name, "value");
}

// A crew is a few dozen sailors at most: the lists are searched in place rather than copied
// into sets after every operation.
std::optional<std::string> InvariantChecker::CheckCrewLists(const d_Story& story) {
  // The later steps lean on the earlier ones: the boarded ids are looked up in a crew whose uids
  // are known to be unique, and the pointers are compared place by place only once both lists are
  // known to have the same length.
  if (!story.data_captain.Is_Captain()) return "the captain has uid " + Int(story.data_captain.uid);
  const std::vector<d_Sailor>& crew = story.list_crew;
  for (std::size_t i = 0; i < crew.size(); ++i) {
    const std::int32_t uid = crew[i].uid;
    // sailor_last_id is an exclusive bound: at 5, ids 0 to 4 are valid. At 0 no id is, so any crew
    // member is reported.
    if (uid < 0 || uid >= story.sailor_last_id) {
      return "sailor " + Int(uid) + " has an id outside 0.." + Int(story.sailor_last_id - 1);
    }
    if (AnyOf(crew, i, [uid](const d_Sailor& earlier) { return earlier.uid == uid; })) {
      return "two sailors of the crew have uid " + Int(uid);
    }
  }
  // A recruit in state None is treated as no recruit, so a uid left in the record cannot clash
  // with a crew member's.
  if (story.data_recruited.state != eSailorState::None && HasUid(crew, story.data_recruited.uid)) {
    return "the waiting recruit has uid " + Int(story.data_recruited.uid) + ", which a crew member has";
  }

  const std::vector<std::int32_t>& boarded = story.list_ship_crew_id;
  for (std::size_t i = 0; i < boarded.size(); ++i) {
    const std::int32_t uid = boarded[i];
    if (!HasUid(crew, uid)) return "sailor " + Int(uid) + " is on the ship but not in the crew";
    if (AnyOf(boarded, i, [uid](std::int32_t earlier) { return earlier == uid; })) {
      return "sailor " + Int(uid) + " is on the ship twice";
    }
  }
  if (story.list_ship_crew.size() != boarded.size()) {
    return "the ship's crew lists " + Int(static_cast<std::int64_t>(story.list_ship_crew.size())) + " sailors for " +
           Int(static_cast<std::int64_t>(boarded.size())) + " ids";
  }
  for (std::size_t i = 0; i < story.list_ship_crew.size(); ++i) {
    const d_Sailor* sailor = story.list_ship_crew[i];
    // Holds has to come first: it makes sure the pointer leads into the crew's storage before uid
    // is read through it. The comparison with boarded[i] also requires both lists to be in the
    // same order.
    if (!Holds(crew, sailor) || sailor->uid != boarded[i]) {
      return "place " + Int(static_cast<std::int64_t>(i)) + " of the ship's crew is not crew member " + Int(boarded[i]);
    }
  }
  for (const d_Sailor& sailor : crew) {
    const bool on_ship = std::find(boarded.begin(), boarded.end(), sailor.uid) != boarded.end();
    if (sailor.is_on_board != on_ship) {
      return "sailor " + Int(sailor.uid) + (sailor.is_on_board ? " is marked on board but is not on the ship"
                                                                : " is on the ship but not marked on board");
    }
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckVoyage(const d_Story& story) {
  const d_Sail& voyage = story.data_sail;
  // In port nothing below is checked, so whatever the record still holds from an earlier voyage is
  // allowed.
  if (!voyage.is_sailing) return std::nullopt;
  // The captain's record is not part of list_crew and would fail Holds, so the front place is
  // compared with the address of data_captain and the loop below begins at 1.
  if (voyage.list_sailor.empty() || voyage.list_sailor.front() != &story.data_captain) {
    return "the voyage's crew does not start with the captain";
  }
  for (std::size_t i = 1; i < voyage.list_sailor.size(); ++i) {
    const d_Sailor* sailor = voyage.list_sailor[i];
    if (!Holds(story.list_crew, sailor)) return "crew index " + Int(static_cast<std::int64_t>(i)) + " of the voyage is not in the crew";
    const auto same = [sailor](const d_Sailor* earlier) { return earlier == sailor; };
    if (AnyOf(voyage.list_sailor, i, same)) return "sailor " + Int(sailor->uid) + " sails twice";
  }
  if (voyage.sail_distance < 0) return "the voyage's distance is " + Int(voyage.sail_distance);
  if (!voyage.is_finish && story.data_captain.state == eSailorState::Death) return "the voyage goes on after the captain died";
  const d_Event& event = voyage.cur_event;
  // With three choices the accepted range is -1 to 2, and with none only -1 passes. The size is
  // cast to a signed type because -1 compared with an unsigned size would turn into a huge number.
  if (event.select_choice_index < -1 || event.select_choice_index >= static_cast<std::int32_t>(event.list_choice.size())) {
    return "the event's chosen choice " + Int(event.select_choice_index) + " is not one of its " +
           Int(static_cast<std::int64_t>(event.list_choice.size())) + " choices";
  }
  if (event.select_sailor_index < -1 || event.select_sailor_index >= static_cast<std::int32_t>(voyage.list_sailor.size())) {
    return "the event's chosen sailor " + Int(event.select_sailor_index) + " is not on the voyage";
  }
  return std::nullopt;
}

bool InvariantChecker::Is_Transition(eEventState from, eEventState to) {
  using S = eEventState;
  // Built on the first call and kept for later ones. The pairs have a direction, so a way there
  // and back needs two entries. No pair leads out of End: an ended event gives way only to a fresh
  // one, which CheckEventStep handles before it asks here.
  static const std::set<std::pair<S, S>> transitions = {
      {S::None, S::LogReward},                                  // StartEvent
      {S::LogReward, S::LogSecond},                             // LogSecondEventNode
      {S::LogSecond, S::ChoiceSailor},                          // a choice that needs a sailor
      {S::LogSecond, S::LogReward},                             // a plain choice enters its next node
      {S::LogSecond, S::Delay},                                 // a plain choice with a delayed outcome
      {S::ChoiceSailor, S::LogSecond},                          // back to the choices
      {S::ChoiceSailor, S::Ongoing},                            // the dice
      {S::ChoiceSailor, S::Director},                           // a duel or a search
      {S::Director, S::Ongoing},                                // the duel or search begins
      {S::Director, S::Result},    {S::Director, S::Delay},     // a search with no turns
      {S::Ongoing, S::Result},     {S::Ongoing, S::Delay},      // the check is decided
      {S::Result, S::LogReward},                                // NextEventNode
      {S::Delay, S::LogReward},                                 // the next morning
      {S::LogReward, S::End},      {S::LogSecond, S::End},      // EndEvent
  };
  // An operation that leaves the state alone is accepted in any state.
  return from == to || transitions.contains({from, to});
}

std::optional<std::string> InvariantChecker::CheckEventStep(std::string_view operation, const EventStep& before,
                                                            const d_Story& story) {
  const EventStep after = Observe(story);
  if (!after.sailing) return std::nullopt;
  // StartSail counts as a new event even when the tid stays the same, since the tid alone cannot
  // tell two voyages that open with the same event apart.
  const bool new_event = !before.sailing || after.tid != before.tid || operation == "StartSail";
  // The second condition finds an event followed by another with the same tid: the tid does not
  // show it, but the state going from End back to None does.
  if (new_event || (before.state == eEventState::End && after.state == eEventState::None)) {
    // A new voyage, a new day or a parked event brings a fresh event.
    const bool may_bring = operation == "StartSail" || operation == "NextSailDay" || operation == "NextEvent";
    if (!may_bring) return "the event changed from " + Int(before.tid) + " to " + Int(after.tid);
    // Within a voyage, only an event that has ended or is parked in Delay may be replaced. One
    // replaced while Ongoing, for instance, is reported with the number of that state.
    if (!before.sailing || before.state == eEventState::End || before.state == eEventState::Delay) return std::nullopt;
    return "event " + Int(before.tid) + " was replaced in state " + Int(static_cast<int>(before.state));
  }
  // GiveUpSail may end the event from any state; otherwise End is entered only from LogReward or
  // LogSecond.
  if (after.state == eEventState::End && operation == "GiveUpSail") return std::nullopt;
  if (Is_Transition(before.state, after.state)) return std::nullopt;
  return "event " + Int(after.tid) + " moved from state " + Int(static_cast<int>(before.state)) + " to " +
         Int(static_cast<int>(after.state));
}

}  // namespace tidebook
