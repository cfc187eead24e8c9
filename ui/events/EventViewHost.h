#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"

namespace tidebook {

class d_Sailor;

// One roll for the dice popup: the die and the bonuses it shows beside it.
struct DiceRoll {
  int dice = 0;
  bool reroll = false;
  int morale_level = 0;
  int morale = 0;
  int all_dice = 0;
  int passive = 0;
};

// What shows an event view: the event popup with its Left, Right, Decision and OK buttons. The
// view sets what the buttons do; the host works out which sailors the chosen choice allows.
class EventViewHost {
 public:
  virtual ~EventViewHost() = default;

  // Recomputes the choice condition, shows the event's view anew and re-evaluates the buttons.
  virtual void Refresh() = 0;
  // Opens the dice popup on the roll; the routine ends once the roll has been shown and the
  // popup is closed.
  virtual Routine Play_Dice(DiceRoll roll) = 0;
  // The hold carries more than the ship takes: the cargo popup asks the player to drop some.
  virtual void Show_FullCargo() = 0;

  std::function<void()> on_click_left_handler;
  std::function<void()> on_click_right_handler;
  std::function<void()> on_click_decision_handler;
  std::function<void()> on_click_ok_handler;
  bool choice_possibility = false;
  bool choice_only_sailor = false;
  // The voyage crew index of the sailor picked in advance for the choice; -1 for none.
  int choice_sailor_index = -1;
  std::vector<d_Sailor*> choice_sailors;
};

}  // namespace tidebook
