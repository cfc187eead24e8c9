#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/eEventState.h"

namespace tidebook {

class d_Sail;
class d_Sailor;
class d_Ship;
class d_Story;

// The rules a story must keep after every operation: money and food never negative, food within
// its store, morale, hull and stats within their bounds, every sailor id unique, the boarded
// crew part of the crew, and the current event moving only along its state transitions.
class InvariantChecker {
 public:
  // The current event as it stood before an operation.
  struct EventStep {
    bool sailing = false;
    std::int32_t tid = -1;
    eEventState state = eEventState::None;
  };

  static EventStep Observe(const d_Story& story);

  // The first broken rule, or none.
  static std::optional<std::string> CheckStory(const d_Story& story);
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
  class StatMaxima;

  static std::optional<std::string> CheckWallet(const d_Story& story);
  static std::optional<std::string> CheckSailor(const d_Sailor& sailor, const StatMaxima& maxima);
  static std::optional<std::string> CheckShip(const d_Ship& ship, const StatMaxima& maxima);
  static std::optional<std::string> CheckCrewLists(const d_Story& story);
  static std::optional<std::string> CheckVoyage(const d_Story& story);
};

}  // namespace tidebook
