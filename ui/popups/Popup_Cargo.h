#pragma once

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Label;
class ScrollList;

// The hold: what the ship carries and how much room is left. Opened full when an event's
// cargo does not fit, so the player can throw something overboard.
class Popup_Cargo : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_default = nullptr;
  GameObject* obj_full = nullptr;
  Label* text_remain_count = nullptr;
  ScrollList* scroll = nullptr;
  GameObject* obj_empty = nullptr;
  bool is_full = false;

  void Initialize_Default();
  void Initialize_Full();
  void Build();
  void Refresh() { Build(); }
};

}  // namespace tidebook
