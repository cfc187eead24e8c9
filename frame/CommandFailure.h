#pragma once

#include <exception>

#include "rules/commands/CommandRefusal.h"

namespace tidebook {

// What the player is told when a command threw: a full disk and a folder that cannot be written
// have their own words, any other failure the general one.
class CommandFailure {
 public:
  static CommandRefusal ReasonOf(const std::exception& failure);
};

}  // namespace tidebook
