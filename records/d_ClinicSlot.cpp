/*
 * Keeps a cure's length and price, then leaves registering the sailor to the base slot.
 */
#include "records/d_ClinicSlot.h"

namespace tidebook {

void d_ClinicSlot::Initialize(const l_Port& table) {
  Bind(table);
  is_lock = true;
  Setup();
}

void d_ClinicSlot::Register(std::int32_t sailor, std::int32_t cost, std::int32_t time) {
  total_time = time;
  start_cost = cost;
  d_PortSlot::Register(sailor);
}

}  // namespace tidebook
