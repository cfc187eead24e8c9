#include "ui/items/Item_Card.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "records/d_Sailor.h"
#include "records/d_Story.h"
#include "tables/EnumNames.h"
#include "tables/l_ItemBuff.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr e_BuffType kMarkedKinds[] = {e_BuffType::Disease, e_BuffType::Injury, e_BuffType::Drunken,
                                       e_BuffType::Starving, e_BuffType::BlessCurse};
}  // namespace

Item_Card& Item_Card::Build(GameObject& node, float size) {
  node.transform().size = {size, size};
  Button& button = node.AddComponent<Button>(Button::Look::Bare);
  Item_Card& card = node.AddComponent<Item_Card>();
  card.button = &button;
  button.onClick = [&card] { card.OnClick(); };
  GameObject& back = ViewBuilder::Node(node, "Back", 0, 0, size, size);
  back.AddComponent<Panel>(Panel::Look::Inset);
  card.image_back = &ViewBuilder::Node(node, "Frame", 0, 0, size, 6).AddComponent<Image>();
  card.image_back->SetRaycastTarget(false);
  const float inset = size * 0.14f;
  card.image_icon = &ViewBuilder::Node(node, "Icon", inset, inset, size - 2 * inset, size - 2 * inset).AddComponent<Image>();
  card.image_icon->preserve_aspect = true;
  card.image_icon->SetRaycastTarget(false);
  const float mark = size * 0.26f;
  card.image_morale = &ViewBuilder::Node(node, "Morale", size - mark - 6, 8, mark, mark).AddComponent<Image>();
  card.image_morale->preserve_aspect = true;
  card.image_morale->SetRaycastTarget(false);
  card.image_state = &ViewBuilder::Node(node, "State", 6, 8, mark, mark).AddComponent<Image>();
  card.image_state->preserve_aspect = true;
  card.image_state->SetRaycastTarget(false);
  GameObject& level = ViewBuilder::Node(node, "LevelBadge", 4, size - 40, size * 0.5f, 36);
  level.AddComponent<Panel>(Panel::Look::Card);
  TextStyle style = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center);
  style.vertical_align = TextVerticalAlign::Middle;
  style.wrap = false;
  style.shrink_to_fit = true;
  style.min_size = 16;
  card.text_level = &ViewBuilder::Text(level, "Level", "", style, 2, 0, size * 0.5f - 4, 36);
  const float debuff = size * 0.16f;
  for (int i = 0; i < 5; ++i) {
    Image& mark_image = ViewBuilder::Node(node, "Debuff" + std::to_string(i), size - (i + 1) * (debuff + 2) - 4,
                                          size - debuff - 6, debuff, debuff)
                            .AddComponent<Image>();
    mark_image.preserve_aspect = true;
    mark_image.SetRaycastTarget(false);
    card.list_debuff.push_back(&mark_image);
  }
  return card;
}

void Item_Card::Initialize(bool is_button, d_Sailor* data) {
  sailor = data;
  gameObject().SetActive(data != nullptr);
  if (!data) return;
  button->SetInteractable(is_button);
  image_back->color = data->Is_Captain() ? palette::Brass : palette::Sea;
  image_icon->SetPicture(ResourceHelper::Load_SailorIcon(data->AssetName()));
  image_morale->SetPicture(ResourceHelper::Load_MoraleIcon(data->GetMoraleLevel()));
  text_level->SetText(PortLook::Level(data->lv));

  std::vector<e_BuffType> kinds;
  for (const auto* list : {&data->list_debuff_curable, &data->list_debuff_incurable}) {
    for (const d_Item& item : *list) {
      if (!item.l_table) continue;
      const e_BuffType kind = item.l_table->BuffType();
      if (std::find(std::begin(kMarkedKinds), std::end(kMarkedKinds), kind) != std::end(kMarkedKinds) &&
          std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
        kinds.push_back(kind);
      }
    }
  }
  for (std::size_t i = 0; i < list_debuff.size(); ++i) {
    list_debuff[i]->gameObject().SetActive(i < kinds.size());
    if (i < kinds.size()) list_debuff[i]->SetPicture(ResourceHelper::Load_SailorDebuffTexture(EnumName(kinds[i])));
  }

  std::string state;
  if (data->state == eSailorState::Missing) state = "Missing";
  if (data->state == eSailorState::MoraleCure) state = "MoraleCure";
  if (data->state == eSailorState::ClinicCure) state = "ClinicCure";
  if (state.empty() && !data->Is_Captain() && data->is_on_board && !PortLook::Story().Is_Sailing()) state = "OnBoard";
  image_state->gameObject().SetActive(!state.empty());
  if (!state.empty()) image_state->SetPicture(ResourceHelper::Load_SailorStateTexture(state));
}

void Item_Card::OnClick() {
  if (!sailor) return;
  if (click_handler) {
    click_handler(*sailor);
    return;
  }
  if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) {
    popup->Initialize_Card(sailor, this);
  }
}

}  // namespace tidebook
