/*
 * Fills one event result row from a CSV line, converting Type and Target to enums by column name.
 */
#include "tables/l_ResultType.h"

namespace tidebook {

void l_ResultType::SetFieldValues(l_ResultType& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.type = values.Enum<e_ResultType>("Type");
  row.value = values.Int("Value");
  row.target = values.Enum<e_EventResultTargetType>("Target");
  row.nameLID = values.Int("NameLID");
}

}  // namespace tidebook
