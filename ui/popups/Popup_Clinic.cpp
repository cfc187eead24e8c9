/*
 * Connects the shared slot popup to the story's clinic. BuildView supplies the rows, while
 * Initialize and Refresh pass on the number of slots and how many are open, read anew each time.
 */
#include "ui/popups/Popup_Clinic.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/items/Item_Clinic.h"
#include "ui/port/PortLook.h"

namespace tidebook {

void Popup_Clinic::BuildView(GameObject& view) {
  Popup_Clinic& popup = view.AddComponent<Popup_Clinic>();
  Button& close = popup.BuildSlots(
      e_Language::Clinic, [&popup](GameObject& cell) { Item_Clinic::Build(cell).ScrollCellParent(&popup); },
      [](GameObject& cell, int index) { cell.GetComponent<Item_Clinic>()->ScrollCellIndex(index); });
  close.onClick = [&popup] { popup.OnClick_Close(); };
}

void Popup_Clinic::Initialize() {
  const d_Clinic& clinic = PortLook::Story().data_clinic;
  ShowSlots(static_cast<int>(clinic.list_slot.size()), clinic.Get_OpenCount());
}

// Updates the markers and redraws the existing cells, where Initialize sets the slots up from the
// start.
void Popup_Clinic::Refresh() {
  const d_Clinic& clinic = PortLook::Story().data_clinic;
  ShowMarkers(static_cast<int>(clinic.list_slot.size()), clinic.Get_OpenCount());
  scroll->RefreshCells();
}

void Popup_Clinic::OnClick_Close() { OnClose(); }

// Kept in this override and not in OnClick_Close, which does nothing but close.
void Popup_Clinic::ReleaseUnstarted() { InGameManager::I()->ClearAllClinicCure(); }

}  // namespace tidebook
