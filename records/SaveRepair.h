#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/d_Game.h"
#include "records/d_Story.h"

namespace tidebook {

// Brings the values of a record just read from a save into the ranges the game relies on.
// A value whose meaning is clear (a negative amount of gold, an index past its list, a
// language the game does not have) is set to the nearest sound value; every repair is given
// back as one readable line for the log. Runs before LoadSetting, which trusts what it reads.
class SaveRepair {
 public:
  // The most story slots a system record may open: the tuning's maximum, within its declared range.
  static std::int32_t SlotLimit();

  static std::vector<std::string> Repair(d_Game& game);
  static std::vector<std::string> Repair(d_Story& story);
};

}  // namespace tidebook
