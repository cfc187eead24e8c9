#pragma once

#include "engine/core/Routine.h"
#include "ui/events/Event_Base.h"

namespace tidebook {

// A dice check: the target, who rolls, the roll, and whether it was beaten.
class Event_Dice : public Event_Base {
 public:
  // Lays the view out on view (kWidth × kHeight); the host places it.
  static void BuildView(GameObject& view);

  Label* text_target = nullptr;
  GameObject* obj_default = nullptr;
  GameObject* obj_win = nullptr;
  GameObject* obj_lose = nullptr;
  GameObject* obj_dice_icon = nullptr;
  Label* text_total = nullptr;
  bool is_rolling = false;

  void Initialize(EventViewHost& host, d_Event& event);

 private:
  Routine play_roll();
};

}  // namespace tidebook
