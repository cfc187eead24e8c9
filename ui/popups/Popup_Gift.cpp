/*
 * Offers the captain's items in a scrolling list on behalf of a sailor's sheet. Initialize ties
 * the popup to that sheet and must run before either refresh method, since both go through
 * parent_popup. Each refresh rebuilds the sheet and closes this popup.
 */
#include "ui/popups/Popup_Gift.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "records/d_Story.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Item.h"
#include "ui/popups/Popup_SailorInfo.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1120.0f;
constexpr float kHeight = 860.0f;
}  // namespace

void Popup_Gift::BuildView(GameObject& view) {
  Popup_Gift& popup = view.AddComponent<Popup_Gift>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  ViewBuilder::LidText(card, "Title", e_Language::Title_Gift, heading, 160, 44, kWidth - 320, 60);
  ViewBuilder::Rule(card, 64, 114, kWidth - 128);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };
  GameObject& frame = ViewBuilder::Node(card, "List", 64, 140, kWidth - 128, kHeight - 140 - 64);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Item::kHeight, 12);
  // Every cell is handed the popup when it is built, which gives the row its way back to the
  // sailor, the item list and the refresh methods.
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) {
    Item_Item::Build(cell, kWidth - 128 - 24, true).ScrollCellParent(&popup);
  });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Item>()->ScrollCellIndex(index); });
}

void Popup_Gift::Initialize(Popup_SailorInfo& parent) {
  parent_popup = &parent;
  sailor = parent.Sailor();
  // Points at the captain's own list rather than a copy. Without a captain it is null and the list
  // shows 0 rows.
  list_item = parent.captain_data ? &parent.captain_data->list_item : nullptr;
  scroll->SetTotalCount(list_item ? static_cast<int>(list_item->size()) : 0);
  scroll->RefillFromStart();
}

// The sheet is rebuilt before the sailor speaks, so the words come on top of the new state. The
// item list isn't recounted, as the popup closes straight after.
void Popup_Gift::Refresh_Gift(std::int32_t gift_id) {
  parent_popup->Rebuild();
  parent_popup->Say(e_DialogueTrigerType::Gift, gift_id);
  OnClose();
}

void Popup_Gift::Refresh() {
  parent_popup->Rebuild();
  OnClose();
}

}  // namespace tidebook
