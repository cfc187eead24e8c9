#pragma once

#include "tables/TableProblemList.h"

namespace tidebook {

// What the row classes declare of their columns, held against the loaded rows: a key given
// twice, a percentage outside 0 to 100, an id that names no row of the table it refers to.
// Tables that did not load are skipped, as is a reference into one.
class ColumnRuleCheck {
 public:
  static void Run(TableProblemList& problems);
};

}  // namespace tidebook
