/*
 * Fills a clinic slot with a sailor, the cure's price and its length.
 */
#include "records/d_Clinic.h"

namespace tidebook {

void d_Clinic::Register(std::size_t index, std::int32_t sailor_id, std::int32_t cost, std::int32_t time) {
  RemoveSailor(sailor_id);
  list_slot.at(index).Register(sailor_id, cost, time);
}

}  // namespace tidebook
