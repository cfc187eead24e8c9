#pragma once

#include <cstdint>
#include <vector>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Popup_SailorInfo;
class ScrollList;
class d_Item;
class d_Sailor;

// The captain's items, one of which may be given to the sailor of the sheet that opened this.
class Popup_Gift : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  ScrollList* scroll = nullptr;
  d_Sailor* sailor = nullptr;
  std::vector<d_Item>* list_item = nullptr;
  Popup_SailorInfo* parent_popup = nullptr;

  void Initialize(Popup_SailorInfo& parent);
  // After a gift: the sheet is rebuilt and the sailor thanks the captain for it.
  void Refresh_Gift(std::int32_t gift_id);
  // After a sale or a take-back.
  void Refresh();
};

}  // namespace tidebook
