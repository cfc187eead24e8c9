#pragma once

#include <cstdint>

#include "records/d_Base.h"

namespace tidebook {

class l_Chapter;

// A sea region as this story knows it: the miles sailed there over all voyages.
class d_Chapter : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("acc_nmile", self.acc_nmile);
  }

  std::int32_t id = 0;
  std::int32_t acc_nmile = 0;
  const l_Chapter* l_table = nullptr;  // none when the row has left the table

  void Initialize(const l_Chapter& table);
  void LoadSetting() override;
};

}  // namespace tidebook
