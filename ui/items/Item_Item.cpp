/*
 * Shows one item or condition and carries out what the player may do with it. ScrollCellIndex
 * works out from the parent popup whose list the cell reads, fills in the entry and decides which
 * of the three buttons appears. Each button asks for confirmation first; on OK the change goes
 * through InGameManager by id, and then the popups still open are redrawn. Nothing from the cell
 * itself is used after the question is put, only the ids copied beforehand.
 */
#include "ui/items/Item_Item.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Item.h"
#include "records/d_Sailor.h"
#include "rules/DataController.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_SailorInfo.h"

namespace tidebook {

namespace {

// Everything stays inside the card's brass frame.
constexpr float kInset = 32.0f;
constexpr float kIconSize = 100.0f;
constexpr float kButtonWidth = 220.0f;

// A level gained or lost by the item's loyalty shows what it changed.
void ShowLevelChange(eExpState result, std::int32_t uid) {
  // Default stands for no change of level, so no popup opens.
  if (result == eExpState::Default) return;
  // Looked up by uid after the item has moved, so the popup gets the sailor's record as it is now.
  d_Sailor* stored = GameManager::I()->DataController()->GetSailor(uid);
  if (!stored) return;
  if (auto* level = UIManager::I()->Show_Popup<Popup_Level>(eUI_Popup::Popup_Level)) level->Initialize_Sailor(*stored);
}

// The popups are looked up again when OK is pressed: the cell may have been handed another entry.
void RebuildSheet() {
  if (Popup_SailorInfo* sheet = Popup_Base::GetActivePopup<Popup_SailorInfo>()) sheet->Rebuild();
}

}  // namespace

Item_Item& Item_Item::Build(GameObject& cell, float width, bool is_item) {
  cell.transform().size = {width, kHeight};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_Item& item = cell.AddComponent<Item_Item>();
  item.is_item = is_item;
  GameObject& frame = ViewBuilder::Node(cell, "Portrait", kInset, (kHeight - kIconSize) / 2, kIconSize, kIconSize);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  item.iamge_Icon = &ViewBuilder::Node(frame, "Icon", 10, 10, kIconSize - 20, kIconSize - 20).AddComponent<Image>();
  item.iamge_Icon->preserve_aspect = true;
  item.iamge_Icon->SetRaycastTarget(false);
  const float text_x = kInset + kIconSize + 24;
  // Conditions have no button: their text takes the whole row.
  const float text_w = width - text_x - kInset - (is_item ? kButtonWidth + 24 : 0);
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  item.text_Name = &ViewBuilder::Text(cell, "Name", "", name, text_x, 18, text_w, 42);
  // Two lines of description at the smallest size fit under the name.
  TextStyle desc = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  desc.shrink_to_fit = true;
  desc.line_spacing = 1.2f;
  item.text_Desc = &ViewBuilder::Text(cell, "Desc", "", desc, text_x, 62, text_w, kHeight - 62 - 14);
  // The three buttons share one position, so ScrollCellIndex must not show two of them together.
  const float button_x = width - kButtonWidth - kInset;
  const float button_y = (kHeight - layout::TouchTarget) / 2;
  // The member pointer is copied into onClick, since the helper's own arguments are gone by the
  // time the button is pressed.
  auto button = [&](const char* node_name, e_Language lid, Button::Look look, const char* icon,
                    void (Item_Item::*action)()) {
    Button& made = ViewBuilder::LidButton(cell, node_name, lid, look, button_x, button_y, kButtonWidth, icon);
    made.onClick = [&item, action] { (item.*action)(); };
    return &made.gameObject();
  };
  item.obj_Gift = button("Gift", e_Language::Gift, Button::Look::Ink, "present", &Item_Item::OnClick_Gift);
  item.obj_Retrieve = button("Retrieve", e_Language::Retrieve, Button::Look::Parchment, "", &Item_Item::OnClick_Retrieve);
  item.obj_Sell = button("Sell", e_Language::Sell, Button::Look::Brass, ViewBuilder::kGoldIcon, &Item_Item::OnClick_Sell);
  return item;
}

// The gift popup's own list wins whatever is_item says; otherwise is_item picks between the
// sailor's items and conditions. Null means there is no sailor to read from.
const std::vector<d_Item>* Item_Item::Entries() const {
  if (parent_gift) return parent_gift->list_item;
  if (!s_data) return nullptr;
  return is_item ? &s_data->list_item : &s_data->list_condition;
}

// The order matters: the parents give s_data, Entries needs both, and the button rules need
// i_data.
void Item_Item::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_gift = dynamic_cast<Popup_Gift*>(parent);
  parent_info = dynamic_cast<Popup_SailorInfo*>(parent);
  s_data = parent_gift ? parent_gift->sailor : parent_info ? parent_info->Sailor() : nullptr;
  const std::vector<d_Item>* entries = Entries();
  // Points into the list itself, so it holds only as long as that list is unchanged. The click
  // handlers therefore copy the id before they ask.
  i_data = entries && idx >= 0 && idx < static_cast<int>(entries->size()) ? &(*entries)[static_cast<std::size_t>(idx)]
                                                                            : nullptr;
  is_sailing = parent_info && parent_info->is_sailing;
  is_captain = s_data && s_data->Is_Captain();
  is_missing = s_data && s_data->state == eSailorState::Missing;

  const l_ItemBuff* row = i_data ? i_data->l_table : nullptr;
  iamge_Icon->SetPicture(row ? ResourceHelper::Load_ItemIconTexture(row->IconName()) : Picture{});
  text_Name->SetText(row ? l_Language::GetLanguage(row->BuffNameLID()) : "");
  text_Desc->SetText(row ? l_Language::GetLanguage(row->BuffDescriptionLID()) : "");
  // Retrieve and Sell belong to the item list of a sailor's sheet and split on is_captain: a
  // sailor's item can be taken back unless he is missing, the captain's can be sold unless the
  // ship is sailing.
  const bool sheet_items = parent_info && is_item && i_data;
  obj_Gift->SetActive(parent_gift && i_data);
  obj_Retrieve->SetActive(sheet_items && !is_captain && !is_missing);
  obj_Sell->SetActive(sheet_items && is_captain && !is_sailing);
}

void Item_Item::OnClick_Gift() {
  if (!i_data || !s_data) return;
  const std::int32_t id = i_data->id;
  const std::int32_t uid = s_data->uid;
  const bool from_gift = parent_gift != nullptr;
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::GiftMsg), [id, uid, from_gift] {
    // GiftItem runs first, as an argument, so the level popup opens after the item has been handed
    // over.
    ShowLevelChange(InGameManager::I()->GiftItem(id, uid), uid);
    Popup_Gift* gift = from_gift ? Popup_Base::GetActivePopup<Popup_Gift>() : nullptr;
    // A gift popup that is still open and has a parent refreshes itself; in all other cases the
    // sheet is rebuilt, if one is open.
    if (gift && gift->parent_popup) gift->Refresh_Gift(id);
    else RebuildSheet();
  });
}

void Item_Item::OnClick_Retrieve() {
  if (!i_data || !s_data) return;
  const std::int32_t id = i_data->id;
  const std::int32_t uid = s_data->uid;
  const bool from_gift = parent_gift != nullptr;
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::RetrieveMsg), [id, uid, from_gift] {
    ShowLevelChange(InGameManager::I()->RetrieveItem(id, uid), uid);
    Popup_Gift* gift = from_gift ? Popup_Base::GetActivePopup<Popup_Gift>() : nullptr;
    if (gift && gift->parent_popup) {
      gift->Refresh();
    } else if (Popup_SailorInfo* sheet = Popup_Base::GetActivePopup<Popup_SailorInfo>()) {
      // Rebuilt before the sailor speaks, so the line comes on a sheet that already lacks the
      // item.
      sheet->Rebuild();
      sheet->Say(e_DialogueTrigerType::RemoveGift);
    }
  });
}

void Item_Item::OnClick_Sell() {
  if (!i_data) return;
  const std::int32_t id = i_data->id;
  const bool from_gift = parent_gift != nullptr;
  // The price is formatted by itself first and then put into the translated sentence as finished
  // text.
  const std::string price = TextFormat::Format(ConstField::FORMAT_3_DOT, i_data->GetCost());
  const std::string message = TextFormat::Format(l_Language::GetLanguage(e_Language::SellItem), price);
  UIManager::I()->Show_MessagePopup(message, [id, from_gift] {
    InGameManager::I()->SellItem(id);
    Popup_Gift* gift = from_gift ? Popup_Base::GetActivePopup<Popup_Gift>() : nullptr;
    if (gift && gift->parent_popup) gift->Refresh();
    else RebuildSheet();
  });
}

}  // namespace tidebook
