/*
 * Offers the sailors the clinic can cure and registers the chosen one for a slot. Initialize takes
 * a snapshot of the candidates for one slot, the cells refer to it by index, and Choose turns that
 * index back into a sailor.
 */
#include "ui/popups/Popup_ClinicPatient.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/items/Item_ClinicPatient.h"
#include "ui/port/PortLook.h"

namespace tidebook {

void Popup_ClinicPatient::BuildView(GameObject& view) {
  Popup_ClinicPatient& popup = view.AddComponent<Popup_ClinicPatient>();
  GameObject& card = popup.BuildCard(SailorPicker::kWidth, SailorPicker::kHeight);
  popup.picker = SailorPicker::Build(card, PortLook::Text(PortText::PatientTitle), PortLook::Text(PortText::NoPatient),
                                     [&popup] { popup.OnClose(); });
  popup.picker.scrol->SetCellBuilder([&popup](GameObject& cell) { Item_ClinicPatient::Build(cell).ScrollCellParent(&popup); });
  popup.picker.scrol->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_ClinicPatient>()->ScrollCellIndex(index); });
}

void Popup_ClinicPatient::Initialize(int index, std::function<void()> callback) {
  d_Story& story = PortLook::Story();
  slot_index = index;
  // Points into the story's own slot list and is not owned here.
  slot = &story.data_clinic.list_slot.at(index);
  click_callback = std::move(callback);
  list_sailor = story.Get_ClinicCureSailor();
  picker.obj_empty_crew->SetActive(list_sailor.empty());
  picker.scrol->SetTotalCount(static_cast<int>(list_sailor.size()));
  picker.scrol->RefillFromStart();
}

void Popup_ClinicPatient::Choose(int entry) {
  // An entry outside the snapshot is ignored and the popup stays open.
  if (entry < 0 || entry >= static_cast<int>(list_sailor.size())) return;
  // Registered by uid before the callback runs, so the callback already finds the patient in
  // place; closing comes last.
  InGameManager::I()->RegisterClinicCure(static_cast<std::size_t>(slot_index), list_sailor[entry]->uid);
  if (click_callback) click_callback();
  OnClose();
}

}  // namespace tidebook
