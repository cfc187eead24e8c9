#include "ui/items/Item_Card.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/EnumNames.h"
#include "tables/l_Enemy.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kMarkSize = 34.0f;
// The kinds of condition a card marks, each once, in this order.
constexpr std::array kMarkedConditions = {e_BuffType::Disease, e_BuffType::Injury, e_BuffType::Drunken,
                                          e_BuffType::Starving, e_BuffType::BlessCurse};

Image& PlainImage(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  Image& image = ViewBuilder::Node(parent, name, x, y, w, h).AddComponent<Image>();
  image.preserve_aspect = true;
  image.SetRaycastTarget(false);
  return image;
}

bool HasCondition(const d_Sailor& sailor, e_BuffType type) {
  for (const auto* list : {&sailor.list_debuff_curable, &sailor.list_debuff_incurable}) {
    for (const d_Item& item : *list) {
      if (item.Type() == type) return true;
    }
  }
  return false;
}

}  // namespace

Item_Card& Item_Card::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Item_Card& card = node.AddComponent<Item_Card>();
  card.image_background = &ViewBuilder::Node(node, "Background", 0, 0, kWidth, kHeight).AddComponent<Image>();
  card.image_background->SetRaycastTarget(false);
  GameObject& frame = ViewBuilder::Node(node, "Frame", 6, 6, kWidth - 12, kHeight - 12);
  frame.AddComponent<Image>().color = palette::Parchment;
  frame.GetComponent<Image>()->SetRaycastTarget(false);
  card.image_icon = &PlainImage(node, "Icon", 22, 26, kWidth - 44, kHeight - 64);
  card.image_state = &PlainImage(node, "State", 44, 50, kWidth - 88, kWidth - 88);
  card.image_morale = &PlainImage(node, "Morale", 10, 10, 44, 44);
  card.image_level = &ViewBuilder::Node(node, "Level", 10, kHeight - 50, 60, 40).AddComponent<Image>();
  card.image_level->SetRaycastTarget(false);
  TextStyle level = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center, palette::Parchment);
  level.vertical_align = TextVerticalAlign::Middle;
  level.wrap = false;
  card.text_level = &ViewBuilder::Text(card.image_level->gameObject(), "Text", "", level, 0, 0, 60, 40);
  for (std::size_t i = 0; i < kMarkedConditions.size(); ++i) {
    card.list_debuff.push_back(&PlainImage(node, "Mark" + std::to_string(i), kWidth - kMarkSize - 8,
                                           10 + static_cast<float>(i) * (kMarkSize + 2), kMarkSize, kMarkSize));
  }
  card.button = &ViewBuilder::Node(node, "Button", 0, 0, kWidth, kHeight).AddComponent<Button>(Button::Look::Bare);
  card.button->onClick = [&card] { card.OnClick(); };
  return card;
}

void Item_Card::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  auto* owner = dynamic_cast<CrewCardOwner*>(parent);
  d_Sailor* sailor = owner ? owner->CrewCard_Sailor(tag, idx) : nullptr;
  if (tag == kSailPopup && owner) {
    Initialize_Sail(sailor, false, *owner);
  } else {
    Initialize(true, sailor);
  }
}

void Item_Card::Initialize(bool _is_button, d_Sailor* sailor) {
  is_button = _is_button;
  is_sail = false;
  sail_owner = nullptr;
  data = sailor;
  button->gameObject().SetActive(is_button && sailor);
  if (!sailor) {
    Initialize_Empty();
    return;
  }
  ShowSailor(*sailor, true);
}

void Item_Card::Initialize_Sail(d_Sailor* sailor, bool on_ship, CrewCardOwner& owner) {
  Initialize(true, sailor);
  is_sail = true;
  is_on_ship = on_ship;
  sail_owner = &owner;
  if (sailor) ShowState(*sailor);
}

void Item_Card::Initialize_Simple(d_Sailor* sailor) {
  Initialize(false, sailor);
  HideDetails();
}

void Item_Card::Initialize_Enemy(const l_Enemy& enemy) {
  Initialize(false, nullptr);
  image_background->color = palette::Panel;
  image_icon->gameObject().SetActive(true);
  image_icon->SetPicture(ResourceHelper::Load_SailorIcon(enemy.EnemyAsset()));
  image_icon->color = palette::SignalRed;
}

void Item_Card::Initialize_Empty() {
  data = nullptr;
  button->gameObject().SetActive(false);
  image_background->color = palette::Panel;
  image_icon->gameObject().SetActive(false);
  HideDetails();
}

void Item_Card::ShowSailor(const d_Sailor& sailor, bool details) {
  const bool captain = sailor.Is_Captain();
  image_background->color = captain ? palette::Brass : palette::Panel;
  image_icon->gameObject().SetActive(true);
  image_icon->SetPicture(ResourceHelper::Load_SailorIcon(sailor.AssetName()));
  image_icon->color = colors::White;
  if (!details) return;
  image_morale->gameObject().SetActive(true);
  image_morale->SetPicture(ResourceHelper::Load_MoraleIcon(sailor.GetMoraleLevel()));
  image_level->gameObject().SetActive(true);
  image_level->color = captain ? palette::Brass : palette::Sea;
  text_level->SetText(std::to_string(sailor.lv));
  std::size_t shown = 0;
  for (e_BuffType type : kMarkedConditions) {
    if (!HasCondition(sailor, type)) continue;
    Image& mark = *list_debuff[shown++];
    mark.gameObject().SetActive(true);
    mark.SetPicture(ResourceHelper::Load_SailorDebuffTexture(EnumName(type)));
  }
  for (std::size_t i = shown; i < list_debuff.size(); ++i) list_debuff[i]->gameObject().SetActive(false);
  ShowState(sailor);
}

void Item_Card::ShowState(const d_Sailor& sailor) {
  std::string state;
  switch (sailor.state) {
    case eSailorState::Missing: state = "Missing"; break;
    case eSailorState::MoraleCure: state = "MoraleCure"; break;
    case eSailorState::ClinicCure: state = "ClinicCure"; break;
    default: break;
  }
  if (state.empty() && !sailor.Is_Captain() && sailor.is_on_board && !is_sail) {
    const d_Story* story = GameManager::I()->DataController()->cur_story();
    if (story && !story->Is_Sailing()) state = "OnBoard";
  }
  image_state->gameObject().SetActive(!state.empty());
  if (!state.empty()) image_state->SetPicture(ResourceHelper::Load_SailorStateTexture(state));
}

void Item_Card::HideDetails() {
  image_morale->gameObject().SetActive(false);
  image_level->gameObject().SetActive(false);
  image_state->gameObject().SetActive(false);
  for (Image* mark : list_debuff) mark->gameObject().SetActive(false);
}

void Item_Card::OnClick() {
  if (!data || !is_button) return;
  if (is_sail && sail_owner) {
    if (is_on_ship) {
      InGameManager::I()->LeaveShipSailor(data->uid);
    } else {
      InGameManager::I()->OnBoardSailor(data->uid);
    }
    sail_owner->CrewCard_Changed();
  }
}

}  // namespace tidebook
