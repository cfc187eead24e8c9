/*
 * Shows one entry of the current ship's hold in a scrolling cell and lets the player throw it
 * away. Build creates the widgets, and ScrollCellIndex binds the cell to a cargo by its place in
 * the hold. Removal goes through a question first, so it may happen well after the press; the
 * callback therefore carries only the cargo's id and finds the popup again.
 */
#include "ui/items/Item_Cargo.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Cargo.h"
#include "tables/l_Language.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Cargo.h"

namespace tidebook {

namespace {
// Everything stays inside the card's brass frame.
constexpr float kInset = 32.0f;
constexpr float kIconSize = 80.0f;
constexpr float kButtonWidth = 220.0f;
}  // namespace

Item_Cargo& Item_Cargo::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_Cargo& item = cell.AddComponent<Item_Cargo>();
  item.image_icon = &ViewBuilder::Node(cell, "Icon", kInset, (kHeight - kIconSize) / 2, kIconSize, kIconSize)
                         .AddComponent<Image>();
  item.image_icon->preserve_aspect = true;
  item.image_icon->SetRaycastTarget(false);
  const float text_x = kInset + kIconSize + 24;
  // The text ends 24 units before the button. With a width of 1000 it starts at 136 and is 588
  // wide, ending at 724, while the button starts at 748.
  const float text_w = width - text_x - kButtonWidth - 24 - kInset;
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  item.text_name = &ViewBuilder::Text(cell, "Name", "", name, text_x, 24, text_w, 42);
  TextStyle desc = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  desc.shrink_to_fit = true;
  // Leaves 136 - 66 - 22 = 48 units for the description, which shrinks to fit them.
  item.text_desc = &ViewBuilder::Text(cell, "Desc", "", desc, text_x, 66, text_w, kHeight - 66 - 22);
  Button& remove = ViewBuilder::LidButton(cell, "Remove", kOverboard, Button::Look::Danger,
                                          width - kButtonWidth - kInset, (kHeight - layout::TouchTarget) / 2, kButtonWidth);
  remove.onClick = [&item] { item.OnClick_Remove(); };
  return item;
}

void Item_Cargo::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_Cargo*>(parent);
  d_Story* story = GameManager::I()->DataController()->cur_story();
  const d_Ship* ship = story ? story->Cur_Ship() : nullptr;
  // Both bounds are checked before the cast to an unsigned index. Without a story, a ship or an
  // entry at that place the cell has no cargo.
  cargo_data = ship && idx >= 0 && idx < static_cast<int>(ship->list_cargo.size())
                   ? ship->list_cargo[static_cast<std::size_t>(idx)]
                   : nullptr;
  // Picture and texts are written in the empty case too, so a reused cell does not keep showing
  // its former cargo.
  image_icon->SetPicture(cargo_data ? ResourceHelper::Load_CargoIcon(cargo_data->CargoIcon()) : Picture{});
  text_name->SetText(cargo_data ? l_Language::GetLanguage(cargo_data->CargoNameLID()) : "");
  text_desc->SetText(cargo_data ? l_Language::GetLanguage(cargo_data->CargoDescLID()) : "");
}

void Item_Cargo::OnClick_Remove() {
  // A cell without a cargo asks nothing.
  if (!cargo_data) return;
  // The cell may show another cargo by the time OK is pressed, and the hold may have closed:
  // the choice is kept by id and the hold looked up again.
  const std::int32_t cargo_id = cargo_data->ID();
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::RemoveCargoMsg), [cargo_id] {
    InGameManager::I()->RemoveCargo(cargo_id);
    // The popup may have been closed meanwhile; it is looked up here instead of going through
    // parent_popup.
    if (Popup_Cargo* popup = Popup_Base::GetActivePopup<Popup_Cargo>()) popup->Refresh();
  });
}

}  // namespace tidebook
