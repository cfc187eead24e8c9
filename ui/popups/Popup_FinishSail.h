#pragma once

#include <array>

#include "ui/deck/DeckLayout.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class CountingLabel;
class GameObject;
class Item_EventSailor;
class Label;
class ScrollList;
class d_Sail;
class d_Ship;
class d_Wallet;

// The voyage's end in two views: the cargo and the gold it made, then the crew's shares
// turned into experience. OK goes home to port.
class Popup_FinishSail : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_success = nullptr;
  GameObject* obj_failure = nullptr;
  GameObject* obj_right_button = nullptr;
  GameObject* obj_ok_button = nullptr;
  Label* text_sail_info = nullptr;
  Label* text_sail_distance = nullptr;
  GameObject* obj_cargo = nullptr;
  GameObject* obj_distribution = nullptr;
  // Said in the cargo list when the ship came home with an empty hold.
  GameObject* obj_cargo_empty = nullptr;
  ScrollList* scroll = nullptr;
  CountingLabel* text_cargo_gold = nullptr;
  CountingLabel* text_gold_total = nullptr;
  CountingLabel* text_gold_dist = nullptr;
  std::array<Item_EventSailor*, DeckLayout::kCrewPlaces> card_sailor{};
  float level_up_time = 1.0f;
  bool is_cargo_view = true;
  d_Sail* data_sail = nullptr;
  d_Ship* data_ship = nullptr;
  d_Wallet* data_wallet = nullptr;

  void Initialize();
  void OnClick_Right();
  void OnClick_Ok();

 private:
  void Build();
  void SetupHeader();
  void BuildCargoView();
  void BuildDistributionView();
  void ShowOk();
  Routine loop_level_up();
};

}  // namespace tidebook
