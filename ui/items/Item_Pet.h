#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class Popup_Pet;
class d_Pet;

// One pet of the story: picture, name and description, and either the mark of the pet that goes
// along or the button that takes it.
class Item_Pet : public Item_Base {
 public:
  static constexpr float kHeight = 180.0f;
  static Item_Pet& Build(GameObject& cell, float width);

  Image* image_icon = nullptr;
  Label* text_name = nullptr;
  Label* text_desc = nullptr;
  GameObject* obj_selected = nullptr;
  GameObject* obj_take = nullptr;
  const d_Pet* p_data = nullptr;
  Popup_Pet* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
  void OnClick_Take();
};

}  // namespace tidebook
