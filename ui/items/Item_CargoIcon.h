#pragma once

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class l_Cargo;

// A cargo brought home, shown by its icon alone in the voyage's result.
class Item_CargoIcon : public Item_Base {
 public:
  static Item_CargoIcon& Build(GameObject& cell, float width, float height);

  Image* image_icon = nullptr;
  const l_Cargo* t_cargo = nullptr;

  void ScrollCellIndex(int idx) override;
};

}  // namespace tidebook
