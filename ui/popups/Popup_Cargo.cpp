/*
 * Lists the current ship's cargo with the room left, under one of two messages. The two Initialize
 * methods differ only in the flag they set before Build, which reads the ship again and fills the
 * whole view. Refresh runs the same Build without touching the flag, so a popup opened as full
 * keeps its message while the cargo changes.
 */
#include "ui/popups/Popup_Cargo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "frame/GameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Cargo.h"
#include "ui/popups/PopupLayout.h"

namespace tidebook {

namespace {
constexpr float kWidth = PopupLayout::kListWidth;
constexpr float kHeight = PopupLayout::kListHeight;
}  // namespace

void Popup_Cargo::BuildView(GameObject& view) {
  Popup_Cargo& popup = view.AddComponent<Popup_Cargo>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  PopupLayout::Heading(card, e_Language::Title_Cargo, kWidth);
  popup.obj_default = &PopupLayout::Subheading(card, e_Language::DefaultCargoMsg, kWidth).gameObject();
  TextStyle full = ViewBuilder::Style(type_size::Small, FontFace::SerifBold, TextAlign::Center, palette::SignalRed);
  full.wrap = false;
  // Takes the same place as the default message, at 64, 124 and 56 high, so Build must show just
  // one of the two.
  popup.obj_full = &ViewBuilder::LidText(card, "Full", e_Language::FullCargoMsg, full, 64, 124, kWidth - 128, 56)
                        .gameObject();
  popup.scroll = &PopupLayout::List(card, kWidth, kHeight, Item_Cargo::kHeight);
  // Measured from the finished list: the frame is 1200 less 128, or 1072 wide, and the padding
  // comes off both sides.
  const float cell_width = popup.scroll->gameObject().transform().size.x - 2 * popup.scroll->padding;
  popup.scroll->SetCellBuilder([&popup, cell_width](GameObject& cell) {
    Item_Cargo::Build(cell, cell_width).ScrollCellParent(&popup);
  });
  popup.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Cargo>()->ScrollCellIndex(index); });
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  // Lies over the list's area, starting 40 below its top, and is shown only when there are no rows
  // to cover.
  popup.obj_empty = &ViewBuilder::LidText(card, "Empty", e_Language::EmptyCargoMsg, empty, 64,
                                          PopupLayout::kListTop + 40, kWidth - 128, 300)
                         .gameObject();
  TextStyle count = ViewBuilder::Style(type_size::Body, FontFace::GothicBold);
  count.vertical_align = TextVerticalAlign::Middle;
  count.wrap = false;
  const float button_y = PopupLayout::BottomButtonY(kHeight);
  ViewBuilder::Icon(card, "HoldIcon", "wooden-crate", palette::Brass, 64, button_y + 16, 56);
  // The icon ends at 120, so the count starts 16 to its right.
  popup.text_remain_count = &ViewBuilder::Text(card, "RemainCount", "", count, 136, button_y, 360, layout::TouchTarget);
  Button& close = ViewBuilder::LidButton(card, "Close", e_Language::OK, Button::Look::Ink, kWidth - 64 - 320, button_y,
                                         320);
  close.onClick = [&popup] { popup.OnClose(); };
}

void Popup_Cargo::Initialize_Default() {
  // Cleared explicitly because the flag stays set from an earlier opening as full.
  is_full = false;
  Build();
}

void Popup_Cargo::Initialize_Full() {
  is_full = true;
  Build();
}

void Popup_Cargo::Build() {
  DataController* controller = GameManager::I()->DataController();
  // Each step allows for a missing controller, story or ship; without a ship the list is empty and
  // the room is 0.
  d_Story* story = controller ? controller->cur_story() : nullptr;
  d_Ship* ship = story ? story->Cur_Ship() : nullptr;
  const int count = ship ? static_cast<int>(ship->list_cargo.size()) : 0;
  // Overloaded by an event, the hold has no space free rather than a negative count.
  const int room = ship ? std::max(0, ship->GetStat(e_EffectType::Cargo) - count) : 0;
  // With space for 10, a cargo of 7 shows 3 and a cargo of 12 shows 0.
  text_remain_count->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::CargoCount), room));
  // The count goes in before the refill, which builds the rows from it.
  scroll->SetTotalCount(count);
  scroll->RefillFromStart();
  obj_empty->SetActive(count == 0);
  obj_default->SetActive(!is_full);
  obj_full->SetActive(is_full);
}

}  // namespace tidebook
