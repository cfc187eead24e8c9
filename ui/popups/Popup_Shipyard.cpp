/*
 * Lists the story's ships in a scrolling card, with markers for how many are unlocked.
 * Initialize() sets the row count and fills the list from its start, while Refresh() redraws the
 * markers and rows without setting the count again. Scrolling is off until the next frame and is
 * then allowed only if the tutorial is finished.
 */
#include "ui/popups/Popup_Shipyard.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Shipyard.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1240.0f;
constexpr float kHeight = 960.0f;
}  // namespace

void Popup_Shipyard::BuildView(GameObject& view) {
  Popup_Shipyard& popup = view.AddComponent<Popup_Shipyard>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  Button& close = PortLook::CardHeading(card, e_Language::Shipyard, kWidth);
  close.onClick = [&popup] { popup.OnClick_Close(); };
  close.gameObject().AddComponent<TutorialTarget>("obj_tuto_3_5");
  popup.markers = SlotMarkers::Build(card, kWidth - 150, 54);
  GameObject& frame = ViewBuilder::Node(card, "Ships", 48, 136, kWidth - 96, kHeight - 184);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Shipyard::kHeight, 16);
  popup.scroll->padding = 16;
  // The builder gives a new cell its widgets and this popup as parent; the binder only tells an
  // existing cell which row to show.
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) { Item_Shipyard::Build(cell).ScrollCellParent(&popup); });
  popup.scroll->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_Shipyard>()->ScrollCellIndex(index); });
}

void Popup_Shipyard::Initialize() {
  ShowMarkers();
  scroll->SetTotalCount(static_cast<int>(PortLook::Story().list_ship.size()));
  scroll->RefillFromStart();
  scroll->SetEnabled(false);
  StartRoutine(loop_enable_scroll());
}

Routine Popup_Shipyard::loop_enable_scroll() {
  co_await NextFrame();
  EnableScroll();
}

void Popup_Shipyard::EnableScroll() { scroll->SetEnabled(PortLook::Story().tutorial_finished); }

void Popup_Shipyard::ShowMarkers() {
  const d_Story& story = PortLook::Story();
  int unlocked = 0;
  // Counts the ships that are not locked: four ships with one locked give 3 of 4.
  for (const d_Ship& ship : story.list_ship) unlocked += ship.is_lock ? 0 : 1;
  markers.Show(static_cast<int>(story.list_ship.size()), unlocked);
}

void Popup_Shipyard::Refresh() {
  ShowMarkers();
  scroll->RefreshCells();
}

void Popup_Shipyard::OnClick_Close() {
  // The tutorial step is tied to this button's handler, so calling OnClose() directly does not
  // report it from here.
  InGameManager::I()->NextTutorial(eTutorial::Tuto3_5);
  OnClose();
}

}  // namespace tidebook
