/*
 * Lays out one pet row and fills it by index from the current story's pet list. Build creates the
 * widgets once, and ScrollCellIndex then refills them whenever the row is given an index. A tap
 * goes through OnClick_Take to the game manager, and a successful change makes the popup refresh.
 */
#include "ui/items/Item_Pet.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "rules/commands/PetChecks.h"
#include "tables/l_Language.h"
#include "tables/l_Pet.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Pet.h"

namespace tidebook {

namespace {
constexpr float kIconSize = 140.0f;
// Width of the right-hand column shared by the take button and the selected mark; the text width
// is reduced by it.
constexpr float kSideWidth = 260.0f;
}  // namespace

Item_Pet& Item_Pet::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_Pet& item = cell.AddComponent<Item_Pet>();
  item.image_icon = &ViewBuilder::Node(cell, "Icon", 40, (kHeight - kIconSize) / 2, kIconSize, kIconSize)
                         .AddComponent<Image>();
  item.image_icon->preserve_aspect = true;
  item.image_icon->SetRaycastTarget(false);
  const float text_x = 40 + kIconSize + 24;
  // The 64 is the 40 margin at the right edge plus a 24 gap, so with text_x at 204 the text ends
  // 24 before side_x.
  const float text_w = width - text_x - kSideWidth - 64;
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  item.text_name = &ViewBuilder::Text(cell, "Name", "", name, text_x, 22, text_w, 44);
  TextStyle desc = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  desc.shrink_to_fit = true;
  item.text_desc = &ViewBuilder::Text(cell, "Desc", "", desc, text_x, 70, text_w, kHeight - 90);
  const float side_x = width - kSideWidth - 40;
  const float side_y = (kHeight - layout::TouchTarget) / 2;
  Button& take = ViewBuilder::LidButton(cell, "Take", e_Language::Take, Button::Look::Ink, side_x, side_y, kSideWidth);
  take.onClick = [&item] { item.OnClick_Take(); };
  item.obj_take = &take.gameObject();
  item.obj_selected = &ViewBuilder::Icon(cell, "Selected", "check-mark", palette::Moss,
                                         side_x + (kSideWidth - 88) / 2, side_y, 88)
                           .gameObject();
  return item;
}

void Item_Pet::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_Pet*>(parent);
  d_Story* story = GameManager::I()->DataController()->cur_story();
  // An index outside the list, or no story, leaves p_data null and the row blank. Otherwise p_data
  // points into list_pet itself, so it holds only while that element stays in place.
  p_data = story && idx >= 0 && idx < static_cast<int>(story->list_pet.size())
               ? &story->list_pet[static_cast<std::size_t>(idx)]
               : nullptr;
  const l_Pet* row = p_data ? p_data->l_table : nullptr;
  image_icon->SetPicture(row ? ResourceHelper::Load_PetIcon(row->PetAssetName()) : Picture{});
  text_name->SetText(row ? l_Language::GetLanguage(row->PetNameLID()) : "");
  text_desc->SetText(row ? l_Language::GetLanguage(row->PetDescLID()) : "");
  const bool selected = story && story->select_pet_index == idx;
  obj_selected->SetActive(selected);
  // The button follows the rule check, not the selected flag, so the two are decided separately.
  obj_take->SetActive(story && PetChecks::EquipPet(*story, idx));
}

void Item_Pet::OnClick_Take() {
  // A refused change, or a parent that is not a Popup_Pet, refreshes nothing here.
  if (InGameManager::I()->EquipPet(index) && parent_popup) parent_popup->Refresh();
}

}  // namespace tidebook
