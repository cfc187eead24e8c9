#pragma once

#include "tables/TableProblemList.h"

namespace tidebook {

// What the game would trip over later in the chapter, event, dialogue, port and achievement
// tables: ids whose table depends on another cell, chapters that cannot be sailed, speech lines
// the game asks for and cannot find.
class VoyageTableCheck {
 public:
  static void Run(TableProblemList& problems);

 private:
  static void CheckChapters(TableProblemList& problems);
  static void CheckEventPools(TableProblemList& problems);
  static void CheckChoices(TableProblemList& problems);
  static void CheckResults(TableProblemList& problems);
  static void CheckAchievements(TableProblemList& problems);
  static void CheckDialogues(TableProblemList& problems);
};

}  // namespace tidebook
