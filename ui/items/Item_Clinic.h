#pragma once

#include <cstdint>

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
  eAdsDisplacement BoostPlacement() const override { return eAdsDisplacement::SailorCureBoost; }
  std::function<void(std::size_t)> BoostOperation() const override;
  std::function<void()> PopupRefresher() const override;

 private:
  d_ClinicSlot& ClinicSlot() const;
  std::int32_t StartCost() const;
  static void RefreshPopup();
};

}  // namespace tidebook
