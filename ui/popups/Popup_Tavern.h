#pragma once

#include "engine/core/Routine.h"
#include "ui/popups/SlotPopup.h"

namespace tidebook {

class GameObject;

// The tavern: one row per slot, recruiting and morale cures.
class Popup_Tavern : public SlotPopup {
 public:
  static void BuildView(GameObject& view);

  void Initialize();
  void Refresh();
  // The tutorial's step "a recruit is ready", when the tavern opens on one or its timer ends.
  static void ReportFinishedRecruit();
  void OnClick_Close();

 private:
  void EnableScroll();
  Routine loop_enable_scroll();
  // A sailor chosen but not started goes back to the crew when the tavern closes.
  void ReleaseUnstarted() override;
};

}  // namespace tidebook
