#pragma once

#include "ui/frame/Item_Base.h"
#include "ui/items/SailorPickRow.h"

namespace tidebook {

class GameObject;
class Label;

// A candidate for the clinic: the conditions it would be cured of and how long that takes.
class Item_ClinicPatient : public Item_Base {
 public:
  static Item_ClinicPatient& Build(GameObject& node);

  SailorPickRow row;
  Label* text_debuff = nullptr;

  void ScrollCellIndex(int idx) override;
  void OnClick();
};

}  // namespace tidebook
