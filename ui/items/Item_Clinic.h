#pragma once

#include <cstdint>

#include "rules/commands/CommandCheck.h"
#include "ui/items/SlotRow.h"

namespace tidebook {

class GameObject;
class d_ClinicSlot;

// One clinic slot: the patient, the cure's timer and its button.
class Item_Clinic : public SlotRow {
 public:
  static Item_Clinic& Build(GameObject& node);

  void Refresh() override;
  void OnClick_Start() override;
  void OnClick_Confirm() override;
  void OnClick_Card() override;

 protected:
  d_PortSlot& Slot() const override;
  CommandCheck BoostCheck() const override;
  std::function<void(std::size_t)> BoostOperation() const override;
  std::function<void()> PopupRefresher() const override;

 private:
  d_ClinicSlot& ClinicSlot() const;
  // What the start button would do now, as the rules answer.
  CommandCheck StartCheck() const;
  static void RefreshPopup();
};

}  // namespace tidebook
