#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/eEventState.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class d_Sail;
class d_Sailor;
class d_Ship;
class d_Story;

// The rules a story must keep after every operation: money and food never negative, food within
// its store, morale, hull and stats within their bounds, every sailor id unique, the boarded
// crew part of the crew, and the current event moving only along its state transitions. A
// checker reads the effect types' maxima when it is made: make it once the tables are loaded.
class InvariantChecker {
 public:
  InvariantChecker();

  // The current event as it stood before an operation.
  struct EventStep {
    bool sailing = false;
    std::int32_t tid = -1;
    eEventState state = eEventState::None;
  };

  static EventStep Observe(const d_Story& story);

  // The first broken rule, or none.
  std::optional<std::string> CheckStory(const d_Story& story) const;
  // Whether the current event may have moved from before to its state now through operation.
  static std::optional<std::string> CheckEventStep(std::string_view operation, const EventStep& before,
                                                   const d_Story& story);
  // Whether a state may follow another within one event.
  static bool Is_Transition(eEventState from, eEventState to);
  // What the crew still aboard and able eats in a night, counted sailor by sailor.
  static std::int64_t RationsOfPresentCrew(const d_Sail& voyage);
  // The night took what the present crew's rations come to, or the whole store when it was less.
  static std::optional<std::string> CheckNightFood(std::int64_t rations, std::int64_t food_before, std::int64_t eaten);

 private:
  // The most a stored value of an effect type may be.
  std::int64_t MaximumOf(e_EffectType type) const;
  // Stored values of effect types are kept within 0 and the type's maximum.
  template <typename OwnerName>
  std::optional<std::string> CheckStats(const std::map<e_EffectType, std::int32_t>& stats, const OwnerName& owner,
                                        const char* dictionary) const;
  std::map<e_EffectType, std::int32_t>::const_iterator FirstOutOfBounds(
      const std::map<e_EffectType, std::int32_t>& stats) const;
  [[gnu::noinline]] std::string OutOfBounds(e_EffectType type, std::int32_t value) const;

  static std::optional<std::string> CheckWallet(const d_Story& story);
  std::optional<std::string> CheckSailor(const d_Sailor& sailor) const;
  std::optional<std::string> CheckShip(const d_Ship& ship) const;
  static std::optional<std::string> CheckCrewLists(const d_Story& story);
  static std::optional<std::string> CheckVoyage(const d_Story& story);

  // By the type's number, since a story's sailors and ships hold hundreds of such values and
  // the checks run after every operation.
  std::vector<std::int64_t> maxima_by_number_;
};

}  // namespace tidebook
