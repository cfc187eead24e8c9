#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Base.h"
#include "records/eTutorial.h"

namespace tidebook {

// One save slot ("save_story{slot}"): a captain, the crew, the ships, the port and the voyage.
class d_Story : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tutorial_finished", self.tutorial_finished);
    visit("is_first", self.is_first);
    visit("total_sail_count", self.total_sail_count);
    visit("sailor_last_id", self.sailor_last_id);
    visit("select_ship_index", self.select_ship_index);
    visit("select_pet_index", self.select_pet_index);
    visit("select_chapter_id", self.select_chapter_id);
    visit("tutorial_state", self.tutorial_state);
    visit("list_ship_crew_id", self.list_ship_crew_id);
    visit("list_acc_event_node", self.list_acc_event_node);
  }

  bool tutorial_finished = false;
  bool is_first = true;
  std::int32_t total_sail_count = 0;
  std::int32_t sailor_last_id = 0;
  std::int32_t select_ship_index = -1;
  std::int32_t select_pet_index = -1;
  std::int32_t select_chapter_id = 0;
  eTutorial tutorial_state = eTutorial::None;
  std::vector<std::int32_t> list_ship_crew_id;
  std::vector<std::int32_t> list_acc_event_node;
};

}  // namespace tidebook
