#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/d_Base.h"
#include "records/d_PortSlot.h"
#include "tables/e_FacilityType.h"
#include "tables/l_Port.h"

namespace tidebook {

// What the tavern and the clinic share: one slot per port row of the facility, in table order.
// An index is a slot's place in list_slot; callers take indexes from the list.
template <typename Slot, e_FacilityType kFacility>
class d_PortFacility : public d_Base {
 public:
  std::vector<Slot> list_slot;

  void Initialize() {
    list_slot.clear();
    for (const l_Port& row : l_Port::Rows()) {
      if (row.FacilityType() != kFacility) continue;
      list_slot.emplace_back();
      list_slot.back().Initialize(row);
    }
  }

  void Setup(std::size_t index) { list_slot.at(index).Setup(); }
  void Unlock(std::size_t index) { list_slot.at(index).Unlock(); }
  void AdBoost(std::size_t index) { list_slot.at(index).AdBoost(); }

  std::int32_t Get_OpenCount() const {
    std::int32_t count = 0;
    for (const Slot& slot : list_slot) count += slot.is_lock ? 0 : 1;
    return count;
  }

  // Empties every slot whose timer is not running; a running timer is never touched.
  void ClearAll() {
    for (Slot& slot : list_slot) {
      if (!slot.is_starting) slot.Setup();
    }
  }

  // Empties the slot that holds the sailor, if any. "Nobody" names no sailor, so it empties
  // nothing (an empty recruit slot may be running).
  void RemoveSailor(std::int32_t sailor_id) {
    if (sailor_id == d_PortSlot::kNoSailor) return;
    for (Slot& slot : list_slot) {
      if (slot.sailor_id == sailor_id) slot.Setup();
    }
  }

  void SaveSetting() override {
    for (Slot& slot : list_slot) slot.SaveSetting();
  }
  void LoadSetting() override {
    for (Slot& slot : list_slot) slot.LoadSetting();
  }

  bool operator==(const d_PortFacility&) const = default;
};

}  // namespace tidebook
