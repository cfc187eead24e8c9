#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Label;
class Popup_Achievement;
class ProgressBar;
class d_Achievement;
class l_Achievement;

// One achievement of the captain's class: its name, how far the story has come and the mark
// once it is reached.
class Item_Achievement : public Item_Base {
 public:
  static constexpr float kHeight = 120.0f;
  static Item_Achievement& Build(GameObject& cell, float width);

  GameObject* obj_complete = nullptr;
  Label* text_achi_name = nullptr;
  ProgressBar* slider = nullptr;
  Label* text_progress = nullptr;
  bool is_complete = false;
  float progress = 0.0f;
  const l_Achievement* t_achi = nullptr;
  const d_Achievement* d_achi = nullptr;
  Popup_Achievement* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
};

}  // namespace tidebook
