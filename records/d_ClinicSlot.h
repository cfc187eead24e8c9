#pragma once

#include <cstdint>

#include "records/d_PortSlot.h"

namespace tidebook {

// A clinic slot: curing a sailor's diseases and injuries. Its length and price come from the
// sailor's conditions when the sailor is registered.
class d_ClinicSlot : public d_PortSlot {
 public:
  // Every clinic slot starts locked.
  void Initialize(const l_Port& table);
  // Back to open and empty; no length or price until a sailor is registered.
  void Setup() { Reset(0, 0); }

  bool Is_Registered() const { return RegisteredFor(e_SlotType::Cure); }
  void Register(std::int32_t sailor, std::int32_t cost, std::int32_t time);
  void StartCure() { StartTimer(); }
};

}  // namespace tidebook
