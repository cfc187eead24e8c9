#pragma once

#include <cstdint>

#include "records/d_Base.h"
#include "tables/e_EventAddConditionType.h"

namespace tidebook {

class d_Sail;
class d_Ship;
class d_Story;
class l_EventPool;

// One event of the chapter's pools with the weight it has today.
class d_EventPool : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("rate", self.rate);
  }

  std::int32_t id = 0;
  std::int32_t rate = 0;
  const l_EventPool* l_table = nullptr;

  void Initialize(const l_EventPool& row);
  // A revolt: one of the row's first two added conditions measures the crew's rebelliousness.
  bool Is_RebellionEvent() const;
  // Today's weight: the base rate plus every added condition that holds, at least 0; 0 for a
  // revolt while the captain is the only one left to sail.
  void Setup_Condition(const d_Story& story, const d_Sail& sail, const d_Ship& ship);
  // What one added condition gives: its rate when its test holds, else 0.
  static std::int32_t get_rate(e_EventAddConditionType type, std::int32_t unit, std::int32_t value,
                               std::int32_t rate, const d_Story& story, const d_Sail& sail, const d_Ship& ship);

  void LoadSetting() override;

  bool operator==(const d_EventPool&) const = default;
};

}  // namespace tidebook
