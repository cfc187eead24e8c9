#pragma once

#include <cstdint>
#include <set>

namespace tidebook {

class StorySimulator;
class d_Sailor;
class l_Chapter;

// A simple player at sea, pressing what the voyage pages and the event popup offer in their
// order: the day's results, the event through every state (the possible choice judged best, sailors
// only when allowed, the best one for the check, dice, duel turns with rerolls, search cards),
// cargo dropped when the hold overflows, full rations (double for the unhappy while the store
// allows, half on the way home when it runs short), and at the end of the day going on, turning
// home (when food or hull run low, a sailor is close to deserting, the captain is lost, or after
// the days it meant to stay out) or, rarely, giving up.
class VoyagePolicy {
 public:
  // One voyage from StartSail until it has ended; the ship is anchored later, in port.
  static void Sail(StorySimulator& sim, const l_Chapter& chapter);
  // Cumulative experience: what all the levels reached took, plus the experience held.
  static std::int64_t Experience(const d_Sailor& sailor);

 private:
  static void PlayEvent(StorySimulator& sim);
  static void PlayLogSecond(StorySimulator& sim, std::set<std::int32_t>& abandoned);
  static void PlayChoiceSailor(StorySimulator& sim, std::set<std::int32_t>& abandoned);
  static void PlayOngoing(StorySimulator& sim);
  static void SetRations(StorySimulator& sim);
  // Gives whether the player gave up.
  static bool EndDay(StorySimulator& sim, std::int32_t planned_days);
};

}  // namespace tidebook
