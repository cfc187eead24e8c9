#pragma once

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Item_Card;
class Item_Tavern;
class Label;
class ProgressBar;
class d_Sailor;

// A sailor's sheet: card, class, name, experience and the three main stats; in recruit mode
// the tavern's recruit with accept and refuse.
class Popup_SailorInfo : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_title1 = nullptr;
  GameObject* obj_title2 = nullptr;
  Item_Card* sailor_card = nullptr;
  Label* text_class = nullptr;
  Label* text_name = nullptr;
  ProgressBar* slider_exp = nullptr;
  Label* text_exp = nullptr;
  Label* text_strength = nullptr;
  Label* text_fortitude = nullptr;
  Label* text_insight = nullptr;
  GameObject* obj_Ok_btn = nullptr;
  GameObject* obj_Deny_btn = nullptr;
  GameObject* obj_Accept_btn = nullptr;
  bool is_tavern = false;
  bool is_bonus = false;
  int tavern_index = 0;
  Item_Tavern* tavern_ui = nullptr;
  Item_Card* card_ui = nullptr;
  d_Sailor* sailor_data = nullptr;

  void Initialize(d_Sailor* data);
  void Initialize_Card(d_Sailor* data, Item_Card* card);
  void Initialize_Tavern(int index, Item_Tavern* item_tavern);
  void OnClick_Deny();
  void OnClick_Accept();

 private:
  static void RedrawTavern();
};

}  // namespace tidebook
