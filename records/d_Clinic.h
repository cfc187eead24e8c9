#pragma once

#include <cstddef>
#include <cstdint>

#include "records/d_ClinicSlot.h"
#include "records/d_PortFacility.h"

namespace tidebook {

// The clinic: curing sailors' diseases and injuries.
class d_Clinic : public d_PortFacility<d_ClinicSlot, e_FacilityType::Clinic> {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("list_slot", self.list_slot);
  }

  // A sailor sits in one slot at most: a slot already holding the sailor is emptied first.
  void Register(std::size_t index, std::int32_t sailor_id, std::int32_t cost, std::int32_t time);

  bool operator==(const d_Clinic&) const = default;
};

}  // namespace tidebook
