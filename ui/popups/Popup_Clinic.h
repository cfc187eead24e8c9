#pragma once

#include "ui/popups/SlotPopup.h"

namespace tidebook {

class GameObject;

// The clinic: one row per slot, each curing one patient.
class Popup_Clinic : public SlotPopup {
 public:
  static void BuildView(GameObject& view);

  void Initialize();
  void Refresh();
  void OnClick_Close();

 private:
  // A patient chosen but not started goes back to the crew when the clinic closes.
  void ReleaseUnstarted() override;
};

}  // namespace tidebook
