#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Base.h"
#include "tables/e_BuffType.h"

namespace tidebook {

class l_ItemBuff;

// An item or a condition a sailor carries: a row of the item-buff table plus how long it has
// been carried.
class d_Item : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("sail_count", self.sail_count);
    visit("days_count", self.days_count);
    visit("list_effect", self.list_effect);
  }

  std::int32_t id = 0;
  std::int32_t sail_count = 0;
  std::int32_t days_count = 0;
  std::vector<std::int32_t> list_effect;
  const l_ItemBuff* l_table = nullptr;

  void Initialize(const l_ItemBuff& table);
  // The row's effect ids 1 to 3, with 0 given as -1; -1 for any other index.
  std::int32_t GetEffect(int index) const;
  void CreateList();
  bool Is_ClinicSerivce() const;
  e_BuffType Type() const;
  void AddDay() { ++days_count; }
  void AddSail() { ++sail_count; }
  bool ExpiredDay(std::int32_t fortitude) const;
  bool ExpiredSail(std::int32_t fortitude) const;
  // The selling price.
  std::int32_t GetCost() const;
  void LoadSetting() override;

  bool operator==(const d_Item& other) const {
    return id == other.id && sail_count == other.sail_count && days_count == other.days_count &&
           list_effect == other.list_effect && l_table == other.l_table;
  }
};

}  // namespace tidebook
