#pragma once

#include "platform/SettableClock.h"
#include "records/d_Sailor.h"
#include "support/TuningTable.h"

namespace tidebook::testing {

// Tiny tables for a whole story: one captain class with three levels (MaxCrew 2), two chapters,
// two pets, two ship types (a Sloop of Crew 3 with two levels, a Brigantine), a tavern and a
// clinic, a few conditions, Buccaneer achievements and the events, weather, enemy and duel
// skills of a voyage into chapter 1; a settable clock for the port timers.
// Held for the test's lifetime.
class StoryTables {
 public:
  StoryTables();
  ~StoryTables();
  StoryTables(const StoryTables&) = delete;
  StoryTables& operator=(const StoryTables&) = delete;

  static constexpr int kStartMoney = 750;

  // A captain (uid -1) or a recruit of the fixture's class.
  static d_Sailor Sailor(std::int32_t uid, const std::string& name);

  TuningTable tuning;
  SettableClock clock;
};

}  // namespace tidebook::testing
