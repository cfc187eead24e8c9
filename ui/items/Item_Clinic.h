#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "ui/frame/Item_Base.h"
#include "ui/items/SlotRow.h"

namespace tidebook {

class GameObject;
class d_ClinicSlot;

// One clinic slot: the patient, the cure's timer and its button.
class Item_Clinic : public Item_Base {
 public:
  static Item_Clinic& Build(GameObject& node);

  SlotRow row;

  void ScrollCellIndex(int idx) override;
  void Refresh();
  void OnClick_Start();
  void OnClick_Boost();
  void OnClick_Confirm();
  void OnClick_Card();

  void OnDisable() override;

 private:
  d_ClinicSlot& Slot() const;
  std::int32_t StartCost() const;
  void SetupProgress();
  void SetupButtons();
  Routine loop_timer();
  static void RefreshPopup();

  RoutineId timer_ = 0;
};

}  // namespace tidebook
