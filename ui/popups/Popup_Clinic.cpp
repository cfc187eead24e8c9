#include "ui/popups/Popup_Clinic.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/items/Item_Clinic.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1240.0f;
constexpr float kHeight = 960.0f;
}  // namespace

void Popup_Clinic::BuildView(GameObject& view) {
  Popup_Clinic& popup = view.AddComponent<Popup_Clinic>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  PortLook::CardHeading(card, e_Language::Clinic, kWidth).onClick = [&popup] { popup.OnClick_Close(); };
  popup.markers = SlotMarkers::Build(card, kWidth - 150, 54);
  GameObject& frame = ViewBuilder::Node(card, "Slots", 48, 136, kWidth - 96, kHeight - 184);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, SlotRow::kHeight, 16);
  popup.scroll->padding = 16;
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) { Item_Clinic::Build(cell).ScrollCellParent(&popup); });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Clinic>()->ScrollCellIndex(index); });
  popup.dialogue = &Popup_Dialogue::Build(card);
}

void Popup_Clinic::Initialize() {
  ShowMarkers();
  scroll->SetTotalCount(static_cast<int>(PortLook::Story().data_clinic.list_slot.size()));
  scroll->RefillFromStart();
}

void Popup_Clinic::ShowMarkers() {
  const d_Clinic& clinic = PortLook::Story().data_clinic;
  markers.Show(static_cast<int>(clinic.list_slot.size()), clinic.Get_OpenCount());
}

void Popup_Clinic::Refresh() {
  ShowMarkers();
  scroll->RefreshCells();
}

void Popup_Clinic::OnClick_Close() { OnClose(); }

void Popup_Clinic::ClearRegistrations() {
  if (cleared_) return;
  cleared_ = true;
  // A patient chosen but not started goes back to the crew when the clinic closes.
  if (PortLook::HasStory()) InGameManager::I()->ClearAllClinicCure();
}

void Popup_Clinic::OnDisable() {
  ClearRegistrations();
  Popup_Base::OnDisable();
}

void Popup_Clinic::OnDestroy() {
  ClearRegistrations();
  Popup_Base::OnDestroy();
}

}  // namespace tidebook
