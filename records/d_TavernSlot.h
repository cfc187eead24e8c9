#pragma once

#include <cstdint>

#include "records/d_PortSlot.h"

namespace tidebook {

// A tavern slot: recruiting a sailor, or curing a sailor's low morale.
class d_TavernSlot : public d_PortSlot {
 public:
  // Morale-cure slots start locked; recruit slots are open from the start.
  void Initialize(const l_Port& table);
  // Back to open and empty, with the row's length and price.
  void Setup();

  bool Is_Registered() const { return RegisteredFor(e_SlotType::MoraleCure); }
  // The first recruiting of a story takes the tutorial's length.
  void StartFirstRecruited();
  void StartRecruited() { StartTimer(); }
  void StartMoraleCure() { StartTimer(); }
  void RegisterMoraleCure(std::int32_t sailor) { Register(sailor); }
  // The morale a finished cure gives back: the row's share of the maximum.
  std::int32_t GetCureMorale(std::int32_t max_morale) const;
};

}  // namespace tidebook
