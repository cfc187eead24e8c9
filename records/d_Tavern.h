#pragma once

#include <cstddef>
#include <cstdint>

#include "records/d_PortFacility.h"
#include "records/d_TavernSlot.h"

namespace tidebook {

// The tavern: recruiting sailors and curing low morale.
class d_Tavern : public d_PortFacility<d_TavernSlot, e_FacilityType::Tavern> {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("first_recruited", self.first_recruited);
    visit("list_slot", self.list_slot);
  }

  // Set until the story's first recruit has been accepted or sent away.
  bool first_recruited = true;

  void StartRecruited(std::size_t index);
  // A sailor sits in one slot at most: a slot already holding the sailor is emptied first.
  void RegisterMoraleCure(std::size_t index, std::int32_t sailor_id);

  bool operator==(const d_Tavern&) const = default;
};

}  // namespace tidebook
