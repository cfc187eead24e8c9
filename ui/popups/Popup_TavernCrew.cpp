/*
 * Lets the player pick a sailor for a morale cure in one tavern slot. Initialize() binds the slot
 * and fills the picker from the story's candidates; Choose() registers the picked one, tells the
 * opener and closes.
 */
#include "ui/popups/Popup_TavernCrew.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/items/Item_TavernCrew.h"
#include "ui/port/PortLook.h"

namespace tidebook {

void Popup_TavernCrew::BuildView(GameObject& view) {
  Popup_TavernCrew& popup = view.AddComponent<Popup_TavernCrew>();
  GameObject& card = popup.BuildCard(SailorPicker::kWidth, SailorPicker::kHeight);
  popup.picker = SailorPicker::Build(card, PortLook::Text(PortText::MoraleTitle), PortLook::Text(PortText::NoMoraleSailor),
                                     [&popup] { popup.OnClose(); });
  popup.picker.scrol->SetCellBuilder([&popup](GameObject& cell) { Item_TavernCrew::Build(cell).ScrollCellParent(&popup); });
  popup.picker.scrol->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_TavernCrew>()->ScrollCellIndex(index); });
}

void Popup_TavernCrew::Initialize(int index, std::function<void()> callback) {
  d_Story& story = PortLook::Story();
  slot_index = index;
  // at() throws for a slot index outside the list, before the callback or the sailors are
  // replaced.
  slot = &story.data_tavern.list_slot.at(index);
  click_callback = std::move(callback);
  list_sailor = story.Get_MoraleCureSailor();
  picker.obj_empty_crew->SetActive(list_sailor.empty());
  picker.scrol->SetTotalCount(static_cast<int>(list_sailor.size()));
  picker.scrol->RefillFromStart();
}

void Popup_TavernCrew::Choose(int entry) {
  // The entry is a position in list_sailor as taken by Initialize(); with three sailors only 0 to
  // 2 pass, and anything else is ignored.
  if (entry < 0 || entry >= static_cast<int>(list_sailor.size())) return;
  InGameManager::I()->RegisterMoraleCure(static_cast<std::size_t>(slot_index), list_sailor[entry]->uid);
  // Runs after the registration, so the callback already finds the cure in place.
  if (click_callback) click_callback();
  OnClose();
}

}  // namespace tidebook
