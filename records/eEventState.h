#pragma once

namespace tidebook {

// The step an event has reached.
enum class eEventState {
  None = 0,          // created, not started
  LogReward = 1,     // the node's first text and rewards are shown
  LogSecond = 2,     // the node's second text and its choices are shown
  ChoiceSailor = 3,  // a choice that needs a sailor was confirmed; waiting for the sailor
  Director = 4,      // the sailor is chosen; the duel or search introduction plays
  Ongoing = 5,       // the dice, duel or search is being played
  Result = 6,        // the check is decided; its outcome is shown
  Delay = 7,         // the outcome waits for the next day
  End = 8,
};

}  // namespace tidebook
