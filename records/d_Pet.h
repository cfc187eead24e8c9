#pragma once

#include <cstdint>
#include <optional>

#include "records/d_Base.h"
#include "records/ePetEvent.h"

namespace tidebook {

class l_Pet;

// A pet the story owns and the gift it brings next.
class d_Pet : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("event_type", self.event_type);
  }

  std::int32_t id = 0;
  ePetEvent event_type = ePetEvent::Gold;
  const l_Pet* l_table = nullptr;  // none when the row has left the table

  void Initialize(const l_Pet& table);
  // Draws the next gift by the row's weights; a pet without weights (or without its row) keeps
  // the gift it had.
  void RandomEvent();
  // The gift a draw from 0 .. (sum of the weights − 1) stands for; none when every weight is 0.
  static std::optional<ePetEvent> EventOfDraw(const l_Pet& table, std::int32_t draw);
  void LoadSetting() override;
};

}  // namespace tidebook
