#pragma once

#include "tables/e_Language.h"
#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class Popup_Cargo;
class l_Cargo;

// One cargo in the hold, with the button that throws it overboard.
class Item_Cargo : public Item_Base {
 public:
  static constexpr float kHeight = 136.0f;
  // The caption of the button that throws the cargo away.
  static constexpr e_Language kOverboard{40340};
  static Item_Cargo& Build(GameObject& cell, float width);

  Image* image_icon = nullptr;
  Label* text_name = nullptr;
  Label* text_desc = nullptr;
  const l_Cargo* cargo_data = nullptr;
  Popup_Cargo* parent_popup = nullptr;

  void ScrollCellIndex(int idx) override;
  // Asks first; the cargo goes only on OK.
  void OnClick_Remove();
};

}  // namespace tidebook
