/*
 * Starts recruit timers and moves sailors into cure slots; at() throws std::out_of_range for an
 * index past the last slot.
 */
#include "records/d_Tavern.h"

namespace tidebook {

void d_Tavern::StartRecruited(std::size_t index) {
  d_TavernSlot& slot = list_slot.at(index);
  if (first_recruited) {
    slot.StartFirstRecruited();
  } else {
    slot.StartRecruited();
  }
}

void d_Tavern::RegisterMoraleCure(std::size_t index, std::int32_t sailor_id) {
  // Removal has to come first: run afterwards, it would also empty the slot just filled.
  RemoveSailor(sailor_id);
  list_slot.at(index).RegisterMoraleCure(sailor_id);
}

}  // namespace tidebook
