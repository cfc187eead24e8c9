/*
 * Shows the tavern's slots and reports a finished recruit to the tutorial. BuildView() leaves the
 * list itself to SlotPopup and supplies the cell functions; Initialize() shows the slots, holds
 * scrolling off until the next frame and then looks for a finished recruit. Refresh() updates the
 * markers and rows in place.
 */
#include "ui/popups/Popup_Tavern.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/items/Item_Tavern.h"
#include "ui/port/PortLook.h"

namespace tidebook {

void Popup_Tavern::BuildView(GameObject& view) {
  Popup_Tavern& popup = view.AddComponent<Popup_Tavern>();
  Button& close = popup.BuildSlots(
      e_Language::Tavern, [&popup](GameObject& cell) { Item_Tavern::Build(cell).ScrollCellParent(&popup); },
      [](GameObject& cell, int index) { cell.GetComponent<Item_Tavern>()->ScrollCellIndex(index); });
  close.onClick = [&popup] { popup.OnClick_Close(); };
  close.gameObject().AddComponent<TutorialTarget>("obj_tuto_4_7");
}

void Popup_Tavern::Initialize() {
  const d_Tavern& tavern = PortLook::Story().data_tavern;
  ShowSlots(static_cast<int>(tavern.list_slot.size()), tavern.Get_OpenCount());
  scroll->SetEnabled(false);
  StartRoutine(loop_enable_scroll());
  ReportFinishedRecruit();
}

void Popup_Tavern::ReportFinishedRecruit() {
  for (d_TavernSlot& slot : PortLook::Story().data_tavern.list_slot) {
    // A slot counts only if it is a recruit slot and has finished; other slot types report nothing
    // here.
    if (slot.Type() == e_SlotType::Recruit && slot.GetFinish()) InGameManager::I()->NextTutorial(eTutorial::Tuto4_4);
  }
}

Routine Popup_Tavern::loop_enable_scroll() {
  co_await NextFrame();
  EnableScroll();
}

void Popup_Tavern::EnableScroll() { scroll->SetEnabled(PortLook::Story().tutorial_finished); }

void Popup_Tavern::Refresh() {
  const d_Tavern& tavern = PortLook::Story().data_tavern;
  ShowMarkers(static_cast<int>(tavern.list_slot.size()), tavern.Get_OpenCount());
  scroll->RefreshCells();
  // Checked again here, so a tavern left open while the tutorial finishes becomes scrollable at
  // the next refresh.
  EnableScroll();
}

void Popup_Tavern::OnClick_Close() {
  InGameManager::I()->NextTutorial(eTutorial::Tuto4_7);
  OnClose();
}

void Popup_Tavern::ReleaseUnstarted() { InGameManager::I()->ClearAllTavern(); }

}  // namespace tidebook
