/*
 * Copies one CSV line into an event row, fetching each value by its column's name.
 */
#include "tables/l_Event.h"

namespace tidebook {

void l_Event::SetFieldValues(l_Event& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.eventTitleLID = values.Int("EventTitleLID");
  row.startNode = values.Int("StartNode");
  row.eventIcon = values.Text("EventIcon");
  row.eventObject = values.Text("EventObject");
}

}  // namespace tidebook
