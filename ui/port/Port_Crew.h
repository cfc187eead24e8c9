#pragma once

#include <vector>

#include "rules/ChangeListeners.h"
#include "ui/port/Port_Base.h"

namespace tidebook {

class GameObject;
class Button;
class Item_Card;
class Label;
class ScrollList;
class d_Sailor;

// The crew view: the captain and every crew member; a press takes a sailor aboard the ready
// ship or back ashore.
class Port_Crew : public Port_Base {
 public:
  static Port_Crew& Build(GameObject& view);

  Label* text_count = nullptr;
  Label* text_ship = nullptr;
  ScrollList* scrol = nullptr;
  Button* btn_read = nullptr;
  // While set, a card opens its sailor's sheet rather than boarding or landing him.
  bool is_reading = false;
  std::vector<d_Sailor*> list_sailor;

  void Initialize() override;
  void Refresh() override;
  void OnClick_Sailor(d_Sailor& sailor);
  void OnClick_Read();
  void OnRead_Sailor(d_Sailor& sailor, Item_Card& card);
};

}  // namespace tidebook
