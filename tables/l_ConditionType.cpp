/*
 * Fills a condition-type row from one CSV record, reading Type as an enum and the rest as
 * integers.
 */
#include "tables/l_ConditionType.h"

namespace tidebook {

void l_ConditionType::SetFieldValues(l_ConditionType& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.type = values.Enum<e_ConditionType>("Type");
  row.valueType = values.Int("ValueType");
  row.nameLID = values.Int("NameLID");
}

}  // namespace tidebook
