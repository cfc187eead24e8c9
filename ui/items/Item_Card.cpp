/*
 * Draws a sailor or an enemy as a portrait card and decides what a press on it does. Build creates
 * the widgets once, scaled to the wanted height, and the initialisers then only fill them and
 * switch them on or off. The sail, simple and enemy variants go through Initialize first and
 * adjust its result, so their order of calls matters. In a list, the owner supplies the sailor by
 * tag and index. OnClick acts on the flags and the sailor pointer left by the last initialisation.
 */
#include "ui/items/Item_Card.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Enemy.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_SailorInfo.h"

namespace tidebook {

namespace {

constexpr float kMarkSize = 34.0f;
// The kinds of condition a card marks, each once, in this order.
constexpr std::array kMarkedConditions = {e_BuffType::Disease, e_BuffType::Injury, e_BuffType::Drunken,
                                          e_BuffType::Starving, e_BuffType::BlessCurse};

// For pictures that must keep their proportions. The background, frame and level plate are built
// without it because they are meant to fill their rectangles.
Image& PlainImage(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  Image& image = ViewBuilder::Node(parent, name, x, y, w, h).AddComponent<Image>();
  image.preserve_aspect = true;
  image.SetRaycastTarget(false);
  return image;
}

// Looks through both the curable and the incurable list and stops at the first hit, so several
// conditions of one kind still give a single mark.
bool HasCondition(const d_Sailor& sailor, e_BuffType type) {
  for (const auto* list : {&sailor.list_debuff_curable, &sailor.list_debuff_incurable}) {
    for (const d_Item& item : *list) {
      if (item.Type() == type) return true;
    }
  }
  return false;
}

}  // namespace

Item_Card& Item_Card::Build(GameObject& node, float height) {
  // Positions and sizes follow this factor: a height of 104 gives k = 0.5, a width of 84 and marks
  // of 17. The type size of the level is not scaled with it.
  const float k = height / kHeight;
  const float width = kWidth * k;
  node.transform().size = {width, height};
  Item_Card& card = node.AddComponent<Item_Card>();
  card.image_background = &ViewBuilder::Node(node, "Background", 0, 0, width, height).AddComponent<Image>();
  card.image_background->SetRaycastTarget(false);
  GameObject& frame = ViewBuilder::Node(node, "Frame", 6 * k, 6 * k, width - 12 * k, height - 12 * k);
  frame.AddComponent<Image>().color = palette::Parchment;
  frame.GetComponent<Image>()->SetRaycastTarget(false);
  card.image_icon = &PlainImage(node, "Icon", 22 * k, 26 * k, width - 44 * k, height - 64 * k);
  // The state is a badge at the foot, between the level and the condition marks: drawn over the
  // portrait it would read as a second figure.
  card.image_state = &PlainImage(node, "State", 76 * k, height - 54 * k, 44 * k, 44 * k);
  card.image_morale = &PlainImage(node, "Morale", 10 * k, 10 * k, 44 * k, 44 * k);
  card.image_level = &ViewBuilder::Node(node, "Level", 10 * k, height - 50 * k, 60 * k, 40 * k).AddComponent<Image>();
  card.image_level->SetRaycastTarget(false);
  TextStyle level = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center, palette::Parchment);
  level.vertical_align = TextVerticalAlign::Middle;
  level.wrap = false;
  card.text_level = &ViewBuilder::Text(card.image_level->gameObject(), "Text", "", level, 0, 0, 60 * k, 40 * k);
  const float mark = kMarkSize * k;
  // One image per marked kind, stacked down the right edge. At the natural size the step is 34 + 2
  // = 36, which puts them at 10, 46, 82, 118 and 154.
  for (std::size_t i = 0; i < kMarkedConditions.size(); ++i) {
    card.list_debuff.push_back(&PlainImage(node, "Mark" + std::to_string(i), width - mark - 8 * k,
                                           10 * k + static_cast<float>(i) * (mark + 2 * k), mark, mark));
  }
  // The bare button spans the whole card, and the pictures under it ignore raycasts, so a press
  // anywhere on the card reaches it.
  card.button = &ViewBuilder::Node(node, "Button", 0, 0, width, height).AddComponent<Button>(Button::Look::Bare);
  card.button->onClick = [&card] { card.OnClick(); };
  return card;
}

void Item_Card::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  auto* owner = dynamic_cast<CrewCardOwner*>(parent);
  // A parent that hands out no crew cards gives a null sailor, which ends in the empty card below.
  d_Sailor* sailor = owner ? owner->CrewCard_Sailor(tag, idx) : nullptr;
  if (tag == kSailPopup && owner) {
    // Cells filled by index in the sailing popup belong to the waiting list, hence on_ship is
    // false and a press boards the sailor.
    Initialize_Sail(sailor, false, *owner);
  } else {
    Initialize(true, sailor);
  }
}

void Item_Card::Initialize(bool _is_button, d_Sailor* sailor) {
  is_button = _is_button;
  // Cleared on each call, so a card reused outside the sailing popup does not go on moving sailors
  // when pressed.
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
  // Must come before the sailing fields are set, since it resets them. It also draws the state
  // while is_sail is still false, which can put up the on-board badge; the second ShowState takes
  // that badge away again.
  Initialize(true, sailor);
  is_sail = true;
  is_on_ship = on_ship;
  sail_owner = &owner;
  if (sailor) ShowState(*sailor);
}

void Item_Card::Initialize_Simple(d_Sailor* sailor) {
  Initialize(false, sailor);
  // Initialize has just switched the details on for a sailor, so hiding them has to follow it.
  HideDetails();
}

void Item_Card::Initialize_Enemy(const l_Enemy& enemy) {
  // The null sailor takes the empty path, which clears data and hides button and details; after
  // that only the picture needs turning back on.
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
  // Undoes the red tint an enemy leaves behind when the same card is used again for a sailor.
  image_icon->color = colors::White;
  if (!details) return;
  image_morale->gameObject().SetActive(true);
  image_morale->SetPicture(ResourceHelper::Load_MoraleIcon(sailor.GetMoraleLevel()));
  image_level->gameObject().SetActive(true);
  image_level->color = captain ? palette::Brass : palette::Sea;
  text_level->SetText(std::to_string(sailor.lv));
  // Marks fill up from the top without gaps, so an image is not tied to one kind. A sailor with
  // Injury and Starving uses images 0 and 1, and 2 to 4 are hidden. Build makes one image per
  // kind, so the index stays in range.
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

// The sailor's own state wins. The on-board badge is only a fallback for a crew member other than
// the captain, outside the sailing popup, while a story exists and is not sailing. An empty name
// means no badge.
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
  // The sailing move comes first, so a click_handler set on such a card is not called.
  if (is_sail && sail_owner) {
    if (is_on_ship) {
      InGameManager::I()->LeaveShipSailor(data->uid);
    } else {
      InGameManager::I()->OnBoardSailor(data->uid);
      InGameManager::I()->NextTutorial(eTutorial::Tuto5_3);
    }
    // The owner may redraw and reinitialise this very card here, so nothing of the card is read
    // afterwards.
    sail_owner->CrewCard_Changed();
    return;
  }
  if (click_handler) {
    click_handler(*data);
    return;
  }
  if (auto* popup = UIManager::I()->Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo)) {
    popup->Initialize_Card(data, this);
  }
}

}  // namespace tidebook
