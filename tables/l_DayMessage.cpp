/*
 * Fills a day-message row from one CSV record, by column name.
 */
#include "tables/l_DayMessage.h"

namespace tidebook {

void l_DayMessage::SetFieldValues(l_DayMessage& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.dayMessageLID = values.Int("DayMessageLID");
}

}  // namespace tidebook
