#pragma once

#include "ui/frame/Item_Base.h"
#include "ui/items/SailorPickRow.h"

namespace tidebook {

class GameObject;
class Image;

// A candidate for a morale cure: its morale now and after the cure, and the cure's length.
class Item_TavernCrew : public Item_Base {
 public:
  static Item_TavernCrew& Build(GameObject& node);

  SailorPickRow row;
  Image* image_morale_now = nullptr;
  Image* image_morale_next = nullptr;

  void ScrollCellIndex(int idx) override;
  void OnClick();
};

}  // namespace tidebook
