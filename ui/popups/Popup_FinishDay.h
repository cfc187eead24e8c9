#pragma once

#include <array>

#include "ui/deck/DeckLayout.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class CountingLabel;
class GameObject;
class Item_EventSailor;
class Label;
class d_Sail;
class d_Ship;
class d_Wallet;

// The end of a day in two views: the crew's rations, then the course for the night (go on,
// turn for home, or give the voyage up).
class Popup_FinishDay : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_food = nullptr;
  GameObject* obj_sailing = nullptr;
  std::array<Item_EventSailor*, DeckLayout::kCrewPlaces> item_card{};
  CountingLabel* text_remain_food = nullptr;
  // Warns of sailors aboard who eat nothing tonight.
  Label* text_no_ration = nullptr;
  GameObject* obj_go = nullptr;
  GameObject* obj_return = nullptr;
  GameObject* obj_go_message = nullptr;
  GameObject* obj_return_message = nullptr;
  GameObject* tran_go_ship = nullptr;
  GameObject* tran_return_ship = nullptr;
  Label* text_skill = nullptr;
  Label* text_go_speed = nullptr;
  Label* text_return_speed = nullptr;
  Label* text_remain_dis = nullptr;
  GameObject* obj_food_button = nullptr;
  GameObject* obj_sailing_button = nullptr;
  GameObject* obj_return_button = nullptr;
  GameObject* obj_turn_home_button = nullptr;
  d_Sail* sail_data = nullptr;
  d_Ship* ship_data = nullptr;
  d_Wallet* wallet_data = nullptr;

  bool Is_Food_Viewer() const { return is_food_view; }

  void Initialize();
  void Build();
  void OnClick_Right();
  void OnClick_Go();
  void OnClick_Return();
  void OnClick_GiveUp();

 private:
  void BuildFoodView();
  void BuildSailingView();
  void PlaceShip(GameObject& place);
  void SailOn();

  bool is_food_view = true;
  GameObject* ship_picture_ = nullptr;
};

}  // namespace tidebook
