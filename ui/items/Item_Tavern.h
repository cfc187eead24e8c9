#pragma once

#include <cstdint>

#include "rules/commands/CommandCheck.h"
#include "ui/items/SlotRow.h"

namespace tidebook {

class GameObject;
class d_TavernSlot;

// One tavern slot: a recruiting or a morale cure, its timer and its button.
class Item_Tavern : public SlotRow {
 public:
  static Item_Tavern& Build(GameObject& node);

  void Refresh() override;
  void OnClick_Start() override;
  void OnClick_Confirm() override;
  void OnClick_Card() override;

 protected:
  d_PortSlot& Slot() const override;
  CommandCheck BoostCheck() const override;
  void OnTimerFinished() override;
  std::function<void(std::size_t)> BoostOperation() const override;
  std::function<void()> PopupRefresher() const override;

 private:
  d_TavernSlot& TavernSlot() const;
  bool IsRecruit() const;
  // The price the start button shows: the unlock while locked, the first recruit's own price.
  // What the start button would do now, as the rules answer.
  CommandCheck StartCheck() const;
  static void RefreshPopup();
};

}  // namespace tidebook
