/*
 * Builds the tavern's card with one mark for recruits and one for morale, sets both and the
 * working look from the tavern's slots, and opens the popup on a press.
 */
#include "ui/port/Main_Tavern.h"

#include "engine/core/GameObject.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_Tavern.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Main_Tavern& Main_Tavern::Build(GameObject& node, float w, float h) {
  Main_Tavern& building = node.AddComponent<Main_Tavern>();
  building.BuildCard(e_Language::Tavern, "port/tavern", w, h);
  building.obj_Sailor = &building.Notice("SailorReady", "person", 0);
  building.obj_Morale = &building.Notice("MoraleReady", "hearts", 1);
  return building;
}

void Main_Tavern::Check() {
  bool recruit_done = false;
  bool morale_done = false;
  bool working = false;
  for (d_TavernSlot& slot : PortLook::Story().data_tavern.list_slot) {
    const bool recruit = slot.Type() == e_SlotType::Recruit;
    // A reference, so the branches below write the flag of this slot's own kind; a type other than
    // Recruit counts as morale. A finished recruit slot thus does not hide a morale slot still
    // going on.
    bool& kind_done = recruit ? recruit_done : morale_done;
    if (slot.GetFinish()) {
      kind_done = true;
    } else if (slot.is_starting && !kind_done) {
      working = true;
    }
  }
  obj_Sailor->SetActive(recruit_done);
  obj_Morale->SetActive(morale_done);
  ShowWorking(working);
}

void Main_Tavern::OnClick() {
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Tavern>(eUI_Popup::Popup_Tavern)) popup->Initialize();
  InGameManager::I()->NextTutorial(eTutorial::Tuto4_2);
}

}  // namespace tidebook
