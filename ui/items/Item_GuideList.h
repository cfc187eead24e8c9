#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Label;
class Popup_Guide;
class l_Guide;

// One topic of the guide; a touch opens its pages.
class Item_GuideList : public Item_Base {
 public:
  static constexpr float kHeight = 104.0f;
  static Item_GuideList& Build(GameObject& cell, float width);

  Label* text_name = nullptr;
  const l_Guide* t_guide = nullptr;
  Popup_Guide* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
  void OnClick();
};

}  // namespace tidebook
