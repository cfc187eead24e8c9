#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "ui/frame/Item_Base.h"
#include "ui/items/SlotRow.h"

namespace tidebook {

class GameObject;
class Popup_Tavern;
class d_TavernSlot;

// One tavern slot: a recruiting or a morale cure, its timer and its button.
class Item_Tavern : public Item_Base {
 public:
  static Item_Tavern& Build(GameObject& node);

  SlotRow row;

  void ScrollCellIndex(int idx) override;
  void Refresh();
  void OnClick_Start();
  void OnClick_Boost();
  void OnClick_Confirm();
  void OnClick_Card();

  void OnDisable() override;

 private:
  d_TavernSlot& Slot() const;
  bool IsRecruit() const;
  // The price the start button shows: the unlock while locked, the first recruit's own price.
  std::int32_t StartCost() const;
  void SetupButtons();
  void SetupProgress();
  Routine loop_timer();
  static void RefreshPopup();

  RoutineId timer_ = 0;
};

}  // namespace tidebook
