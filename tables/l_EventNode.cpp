/*
 * A node is last when its three choice IDs are 0.
 */
#include "tables/l_EventNode.h"

namespace tidebook {

bool l_EventNode::Is_LastNode() const {
  return eventChoiceID1 == 0 && eventChoiceID2 == 0 && eventChoiceID3 == 0;
}

}  // namespace tidebook
