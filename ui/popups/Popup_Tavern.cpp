#include "ui/popups/Popup_Tavern.h"

#include "engine/GameObject.h"
#include "engine/RoutineWaits.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/items/Item_Tavern.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1240.0f;
constexpr float kHeight = 960.0f;
}  // namespace

void Popup_Tavern::BuildView(GameObject& view) {
  Popup_Tavern& popup = view.AddComponent<Popup_Tavern>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  Button& close = PortLook::CardHeading(card, e_Language::Tavern, kWidth);
  close.onClick = [&popup] { popup.OnClick_Close(); };
  close.gameObject().AddComponent<TutorialTarget>("obj_tuto_4_7");
  popup.markers = SlotMarkers::Build(card, kWidth - 150, 54);
  GameObject& frame = ViewBuilder::Node(card, "Slots", 48, 136, kWidth - 96, kHeight - 184);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, SlotRow::kHeight, 16);
  popup.scroll->padding = 16;
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) { Item_Tavern::Build(cell).ScrollCellParent(&popup); });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Tavern>()->ScrollCellIndex(index); });
  popup.dialogue = &Popup_Dialogue::Build(card);
}

void Popup_Tavern::Initialize() {
  ShowMarkers();
  scroll->SetTotalCount(static_cast<int>(PortLook::Story().data_tavern.list_slot.size()));
  scroll->RefillFromStart();
  scroll->SetEnabled(false);
  StartRoutine(loop_enable_scroll());
}

Routine Popup_Tavern::loop_enable_scroll() {
  co_await NextFrame();
  EnableScroll();
}

void Popup_Tavern::EnableScroll() { scroll->SetEnabled(PortLook::Story().tutorial_finished); }

void Popup_Tavern::ShowMarkers() {
  const d_Tavern& tavern = PortLook::Story().data_tavern;
  markers.Show(static_cast<int>(tavern.list_slot.size()), tavern.Get_OpenCount());
}

void Popup_Tavern::Refresh() {
  ShowMarkers();
  scroll->RefreshCells();
  EnableScroll();
}

void Popup_Tavern::OnClick_Close() {
  InGameManager::I()->NextTutorial(eTutorial::Tuto4_7);
  OnClose();
}

void Popup_Tavern::ClearRegistrations() {
  if (cleared_) return;
  cleared_ = true;
  // A sailor chosen but not started goes back to the crew when the tavern closes.
  if (PortLook::HasStory()) InGameManager::I()->ClearAllTavern();
}

void Popup_Tavern::OnDisable() {
  ClearRegistrations();
  Popup_Base::OnDisable();
}

void Popup_Tavern::OnDestroy() {
  ClearRegistrations();
  Popup_Base::OnDestroy();
}

}  // namespace tidebook
