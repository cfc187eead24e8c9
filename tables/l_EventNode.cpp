#include "tables/l_EventNode.h"

namespace tidebook {

bool l_EventNode::Is_LastNode() const {
  return eventChoiceID1 == 0 && eventChoiceID2 == 0 && eventChoiceID3 == 0;
}

void l_EventNode::SetFieldValues(l_EventNode& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.eventID = values.Int("EventID");
  row.shortDesc1LID = values.Int("ShortDesc1LID");
  row.textLog1LID = values.Int("TextLog1LID");
  row.shortDesc2LID = values.Int("ShortDesc2LID");
  row.textLog2LID = values.Int("TextLog2LID");
  row.eventChoiceID1 = values.Int("EventChoiceID1");
  row.eventChoiceID2 = values.Int("EventChoiceID2");
  row.eventChoiceID3 = values.Int("EventChoiceID3");
  row.eventResultID1 = values.Int("EventResultID1");
  row.eventResultID2 = values.Int("EventResultID2");
  row.eventResultID3 = values.Int("EventResultID3");
  row.eventResultID4 = values.Int("EventResultID4");
  row.sound = values.Text("Sound");
}

}  // namespace tidebook
