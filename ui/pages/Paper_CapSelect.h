#pragma once

#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Item_Captain;
class l_Sailor;

// The captain carousel: one captain in view at a time, the next sliding in from the side.
class Paper_CapSelect : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  // Two cards take turns: the one in view and the one sliding in.
  std::array<Item_Captain*, 2> items{};
  Button* obj_pre_btn = nullptr;
  Button* obj_next_btn = nullptr;
  Button* obj_detail_btn = nullptr;
  Button* obj_back_btn = nullptr;
  Button* obj_ok_btn = nullptr;
  float item_interval = 50.0f;
  // Layout units a second; fast enough that a card the width of the book slides in quickly.
  float item_speed = 4800.0f;
  int cur_item_index = 0;
  int cur_sailor_index = 0;
  float item_width = 0.0f;
  std::vector<GameObject*> itmes_tran;
  std::vector<const l_Sailor*> sailors;

  void OnPrevious();
  void OnNext();
  // Opens the shown captain's sheet in story mode.
  void OnDetail();
  void OnOk();
  void OnBack();
  Item_Captain& CurrentItem() const { return *items[static_cast<std::size_t>(cur_item_index)]; }
  bool IsSliding() const { return sliding_; }

 private:
  void Setup();
  void SetButtons(bool active);
  int NextItemIndex() const;
  Routine play_slide(bool from_right);

  bool sliding_ = false;
};

}  // namespace tidebook
