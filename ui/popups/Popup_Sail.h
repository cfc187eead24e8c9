#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame/Popup_Base.h"
#include "ui/items/Item_Card.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class ScrollList;
class d_Sailor;
class d_Ship;

// Choosing the crew of the next voyage: the ready ship with its places, the sailors aboard and
// those waiting ashore. A card press moves its sailor across; the sail button opens the chapters.
class Popup_Sail : public Popup_Base, public CrewCardOwner {
 public:
  static void BuildView(GameObject& view);
  // Aboard places besides the captain's: the most the largest ship takes.
  static constexpr int kPlaces = 8;

  Image* image_ship = nullptr;
  Label* text_level = nullptr;
  Label* text_class = nullptr;
  Label* text_name = nullptr;
  Label* text_food = nullptr;
  Item_Card* card_cap = nullptr;
  std::vector<Item_Card*> sailors;
  std::vector<GameObject*> list_on;
  std::vector<GameObject*> list_off;
  ScrollList* scroll = nullptr;
  GameObject* obj_empty_waiting = nullptr;
  GameObject* obj_sail_button = nullptr;
  Label* text_sail_refusal = nullptr;
  std::vector<d_Sailor*> list_on_board;
  std::vector<d_Sailor*> list_stan_by;
  d_Ship* ship_data = nullptr;
  d_Sailor* cap_data = nullptr;

  void Initialize();
  void Refresh();
  void OnClick_Sail();

  d_Sailor* CrewCard_Sailor(const std::string& tag, int idx) override;
  void CrewCard_Changed() override { Refresh(); }

 private:
  void FillCrew(bool refresh);
};

}  // namespace tidebook
