/*
 * Builds the clinic's card on the port view, lights its mark when a cure has finished, and opens
 * the clinic popup on a press.
 */
#include "ui/port/Main_Clinic.h"

#include "engine/core/GameObject.h"
#include "records/d_Story.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_Clinic.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Main_Clinic& Main_Clinic::Build(GameObject& node, float w, float h) {
  Main_Clinic& building = node.AddComponent<Main_Clinic>();
  building.BuildCard(e_Language::Clinic, "port/clinic", w, h);
  building.obj_Clinic = &building.Notice("CureReady", "heart-plus", 0);
  return building;
}

void Main_Clinic::Check() {
  bool done = false;
  bool working = false;
  for (d_ClinicSlot& slot : PortLook::Story().data_clinic.list_slot) {
    // Asked before is_starting, so a finished slot that is still marked as started does not count
    // as work going on.
    if (slot.GetFinish()) {
      done = true;
    } else if (slot.is_starting && !done) {
      working = true;
    }
  }
  obj_Clinic->SetActive(done);
  ShowWorking(working);
}

void Main_Clinic::OnClick() {
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Clinic>(eUI_Popup::Popup_Clinic)) popup->Initialize();
}

}  // namespace tidebook
