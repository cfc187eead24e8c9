#pragma once

#include "tables/TableProblemList.h"

namespace tidebook {

// Texts, tuning values and the guide: every text identifier a table shows must have a text row
// with both languages filled in, every tuning key the game reads must be there and convert, and
// every guide page must belong to a topic.
class TextTableCheck {
 public:
  static void Run(TableProblemList& problems);

 private:
  static void CheckTableTexts(TableProblemList& problems);
  static void CheckInterfaceTexts(TableProblemList& problems);
  static void CheckTextRows(TableProblemList& problems);
  static void CheckTuningValues(TableProblemList& problems);
  static void CheckSlotCounts(TableProblemList& problems);
  static void CheckGuide(TableProblemList& problems);
};

}  // namespace tidebook
