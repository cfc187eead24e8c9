#pragma once

#include <functional>
#include <string_view>

#include "rules/commands/CommandCheck.h"

namespace tidebook {

class StorySimulator;

// Plays a player's command in the simulator as the buttons do: the check first, and then the
// rules' promises are held to. An allowed command must not refuse and must take exactly its
// price; a refused one is tried all the same and must change and save nothing.
class CommandPlayer {
 public:
  // True when the command was allowed and applied. A command that only picks (a choice, a
  // sailor) does not save, and its save is not looked for.
  static bool Play(StorySimulator& sim, std::string_view operation, const CommandCheck& check,
                   const std::function<CommandCheck()>& apply, bool saves = true);
  // The night: the ship's store must shrink by the rations of the sailors still aboard, no more.
  static void PlayNight(StorySimulator& sim);
};

}  // namespace tidebook
