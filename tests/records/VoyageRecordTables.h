#pragma once

#include <memory>
#include <vector>

#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "records/d_Story.h"

namespace tidebook::testing {

// Tiny chapter, weather, event, duel and tuning tables for the voyage records, a ship and a
// crew of a captain and three sailors (all free, mid morale). Chapter 1 has event pools 10 and
// 20 and one weather row that never fogs; chapter 2 one weather row that always fogs.
class VoyageRecordTables {
 public:
  VoyageRecordTables();
  ~VoyageRecordTables();
  VoyageRecordTables(const VoyageRecordTables&) = delete;
  VoyageRecordTables& operator=(const VoyageRecordTables&) = delete;

  std::vector<d_Sailor*> Sailors() const;

  d_Story story;
  d_Ship ship;
  std::unique_ptr<d_Sailor> captain;
  std::vector<std::unique_ptr<d_Sailor>> sailors;
};

}  // namespace tidebook::testing
