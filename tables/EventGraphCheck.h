#pragma once

#include "tables/TableProblemList.h"

namespace tidebook {

// The event graph as a whole: every node must be reachable from some event's start node through
// the choices, and every event must be able to reach a last node (one without choices), or a
// voyage would be stuck in it.
class EventGraphCheck {
 public:
  static void Run(TableProblemList& problems);
};

}  // namespace tidebook
