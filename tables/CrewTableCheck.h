#pragma once

#include <set>

#include "tables/TableProblemList.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// What the game would trip over later in the crew, ship, item and pet tables: ids whose
// meaning depends on another cell and rows the game cannot do without.
class CrewTableCheck {
 public:
  static void Run(TableProblemList& problems);

  // The classes a recruit or captain can have: those with a level-1 sailor row.
  static std::set<e_ClassType> RecruitableClasses();

 private:
  static void CheckSailors(TableProblemList& problems);
  static void CheckRecruitableClasses(TableProblemList& problems);
  static void CheckSkillsAndEnemies(TableProblemList& problems);
  static void CheckItemsAndShips(TableProblemList& problems);
  static void CheckMoraleAndPets(TableProblemList& problems);
};

}  // namespace tidebook
