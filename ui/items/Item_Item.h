#pragma once

#include <cstdint>
#include <vector>

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class Popup_Gift;
class Popup_SailorInfo;
class d_Item;
class d_Sailor;

// An item or a condition a sailor carries. In a sheet's item list the captain may sell his own
// (in port) or take one back from a sailor; in the gift popup one of the captain's items is
// given to the sheet's sailor.
class Item_Item : public Item_Base {
 public:
  static constexpr float kHeight = 150.0f;
  // is_item: the cell lists items, not conditions.
  static Item_Item& Build(GameObject& cell, float width, bool is_item);

  bool is_item = true;
  Image* iamge_Icon = nullptr;
  Label* text_Name = nullptr;
  Label* text_Desc = nullptr;
  GameObject* obj_Gift = nullptr;
  GameObject* obj_Retrieve = nullptr;
  GameObject* obj_Sell = nullptr;
  bool is_sailing = false;
  bool is_captain = false;
  bool is_missing = false;
  d_Sailor* s_data = nullptr;
  const d_Item* i_data = nullptr;
  Popup_Gift* parent_gift = nullptr;
  Popup_SailorInfo* parent_info = nullptr;

  void ScrollCellIndex(int idx) override;
  void OnClick_Gift();
  void OnClick_Retrieve();
  void OnClick_Sell();

 private:
  const std::vector<d_Item>* Entries() const;
};

}  // namespace tidebook
