/*
 * Draws one entry of the voyage log as a plain line of text or as a row of cards, icons, a name, a
 * value and a check mark. Build creates every widget once; ScrollCellIndex asks the list's owner
 * for the entry, and Initialize resets the row and switches on what the entry's type needs. The
 * Show helpers place things from left to right, and some read which widgets are already active, so
 * their order counts. Many entries hold only ids or amounts, so names, levels and conditions are
 * looked up in the tables and the current story while drawing.
 */
#include "ui/items/Item_Log.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "records/d_Log.h"
#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Cargo.h"
#include "tables/l_Class.h"
#include "tables/l_ConditionType.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "tables/l_Pet.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"

namespace tidebook {

namespace {

constexpr float kCardScale = 0.55f;
constexpr float kCardWidth = Item_Card::kWidth * kCardScale;
constexpr float kIconSize = 80.0f;
constexpr float kGap = 16.0f;
constexpr float kValueWidth = 220.0f;
constexpr float kCheckSize = 64.0f;

// Dereferenced without a test: a row may be filled only while there is a current story.
d_Story& Story() { return *GameManager::I()->DataController()->cur_story(); }

std::string Text(std::int32_t lid) { return l_Language::GetLanguage(lid); }
std::string Text(e_Language lid) { return l_Language::GetLanguage(lid); }

// Falls back to the enum's own name when the table has no row for the type, so the row still shows
// something.
std::string EffectName(e_EffectType type) {
  const l_EffectType* row = l_EffectType::First([type](const l_EffectType& r) { return r.EffectType() == type; });
  return row ? Text(row->EffectNameLID()) : EnumName(type);
}

std::string ClassName(e_ClassType type) {
  const l_Class* row = l_Class::First([type](const l_Class& r) { return r.ClassID() == type; });
  return row ? Text(row->ClassNameLID()) : EnumName(type);
}

// Only the plus has to be added: 3 gives "+3", -3 already carries its sign and 0 stays "0".
std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

// These three have a picture of their own and are shown by icon; other effects are written out by
// name.
bool IsStatIcon(e_EffectType type) {
  return type == e_EffectType::Strength || type == e_EffectType::Fortitude || type == e_EffectType::Insight;
}

// A range test on the enum's order: a value added between these two would count as a ship
// condition too.
bool IsShipCondition(e_ConditionType type) {
  return type >= e_ConditionType::ShipMaxHP && type <= e_ConditionType::ShipCargo;
}

// Also relies on the enum's order from Morale to Itembuff; the two class conditions are named
// separately.
bool IsSailorCondition(e_ConditionType type) {
  return (type >= e_ConditionType::Morale && type <= e_ConditionType::Itembuff) || type == e_ConditionType::SubClass ||
         type == e_ConditionType::MainClass;
}

Image& RowImage(GameObject& parent, const std::string& name) {
  Image& image = ViewBuilder::Node(parent, name, 0, 0, kIconSize, kIconSize).AddComponent<Image>();
  image.preserve_aspect = true;
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

// Makes the text line and the row as two siblings of which one is shown at a time. Positions given
// here for the icons and the name are only starting values, as PlaceIcon and PlaceName move them
// for each entry; the value and the check mark keep their columns at the right edge.
Item_Log& Item_Log::Build(GameObject& node, float width) {
  node.transform().size = {width, kRowHeight};
  Item_Log& item = node.AddComponent<Item_Log>();
  item.width = width;

  GameObject& text = ViewBuilder::Node(node, "Text", 0, 0, width, kRowHeight);
  TextStyle body = ViewBuilder::Style(type_size::Body);
  body.vertical_align = TextVerticalAlign::Middle;
  body.shrink_to_fit = true;
  item.text_log = &ViewBuilder::Text(text, "Label", "", body, 16, 4, width - 32, kRowHeight - 8);
  item.obj_text = &text;

  GameObject& row = ViewBuilder::Node(node, "Row", 0, 0, width, kRowHeight);
  item.image_background = &ViewBuilder::Node(row, "Background", 0, 4, width, kRowHeight - 8).AddComponent<Image>();
  item.image_background->SetRaycastTarget(false);
  for (auto [card, name, x] : {std::tuple{&item.card_first, "Card", 12.0f}, {&item.card_second, "Card2", 124.0f}}) {
    // The node keeps the card's full size and is scaled down as a whole, so the card's inner
    // layout needs no small version. The vertical centring has to use the scaled height.
    GameObject& card_node = ViewBuilder::Node(row, name, x, (kRowHeight - Item_Card::kHeight * kCardScale) / 2,
                                              Item_Card::kWidth, Item_Card::kHeight);
    card_node.transform().scale = {kCardScale, kCardScale};
    *card = &Item_Card::Build(card_node);
  }
  item.image_cross = &ViewBuilder::Icon(row, "Cross", "cross-mark", palette::SignalRed, 12, 20, kCardWidth);
  GameObject& ship = ViewBuilder::Node(row, "Ship", 12, 9, kCardWidth, kRowHeight - 18);
  ship.AddComponent<Image>().color = palette::Panel;
  ship.GetComponent<Image>()->SetRaycastTarget(false);
  item.image_ship = &ViewBuilder::Node(ship, "Icon", 6, 14, kCardWidth - 12, kCardWidth - 12).AddComponent<Image>();
  item.image_ship->preserve_aspect = true;
  item.image_ship->SetRaycastTarget(false);
  item.image_icon = &RowImage(row, "Icon");
  item.image_icon_second = &RowImage(row, "Icon2");
  TextStyle name = ViewBuilder::Style(type_size::Body);
  name.vertical_align = TextVerticalAlign::Middle;
  name.shrink_to_fit = true;
  item.text_name = &ViewBuilder::Text(row, "Name", "", name, 0, 8, 400, kRowHeight - 16);
  TextStyle value = ViewBuilder::LineStyle(type_size::Heading, FontFace::GothicBold, TextAlign::Right);
  value.vertical_align = TextVerticalAlign::Middle;
  // Counted from the right edge: the check mark begins at width - 80, and the value column runs
  // from width - 316 to width - 96, leaving a gap of 16 between them.
  item.text_value = &ViewBuilder::Text(row, "Value", "", value, width - kValueWidth - kCheckSize - 2 * kGap, 8,
                                       kValueWidth, kRowHeight - 16);
  item.image_check = &ViewBuilder::Icon(row, "Check", "check-mark", palette::Moss, width - kCheckSize - kGap,
                                        (kRowHeight - kCheckSize) / 2, kCheckSize);
  item.obj_row = &row;
  return item;
}

void Item_Log::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  const auto* owner = dynamic_cast<const LogListOwner*>(parent);
  // The index goes to the owner as it is; the owner answers null when it has no entry to show.
  const d_Log* log = owner ? owner->Log_At(idx) : nullptr;
  if (log) Initialize(*log);
}

// Brings a reused row back to a common start. The size is set again because ShowText may have made
// the cell lower, and the widgets are hidden because each entry type switches on only its own.
void Item_Log::Reset() {
  gameObject().transform().size = {width, kRowHeight};
  obj_text->SetActive(false);
  obj_row->SetActive(true);
  image_background->color = colors::Clear;
  for (Item_Card* card : {card_first, card_second}) card->gameObject().SetActive(false);
  for (Image* image : {image_cross, image_icon, image_icon_second, image_check}) image->gameObject().SetActive(false);
  // The ship picture sits on a panel, so the parent is switched to hide both together.
  image_ship->gameObject().parent()->SetActive(false);
  text_name->SetText("");
  text_name->SetColor(palette::Ink);
  text_value->SetText("");
  text_value->SetColor(palette::Ink);
  PlaceName(kGap);
}

// Each case places its card, ship or icon before it calls ShowSignedValue, which finds the name's
// position from what is already showing.
void Item_Log::Initialize(const d_Log& log) {
  Reset();
  const UIManager& ui = *UIManager::I();
  d_Story& story = Story();
  switch (log.Type) {
    case eLogType::None:
      break;
    case eLogType::Text:
      ShowText(Text(log.l_id));
      break;
    case eLogType::Condition_Dice:
    case eLogType::Result_Dice:
      ShowCheck(log);
      break;
    case eLogType::Condition_Battle:
    case eLogType::Result_Battle:
      ShowDuel(log);
      break;
    case eLogType::Gold:
    case eLogType::Food:
      // The icon stands at 16 and is 80 wide, so the name that follows starts at 112.
      image_icon->SetPicture(ResourceHelper::Load_SailorStatTexture(log.Type == eLogType::Gold ? "Gold" : "Food"));
      PlaceIcon(*image_icon, kGap);
      ShowSignedValue(Text(log.Type == eLogType::Gold ? e_Language::Gold : e_Language::Title_Food), log.value, true);
      break;
    case eLogType::AddCargo:
    case eLogType::RemoveCargo: {
      const l_Cargo* cargo = l_Cargo::First([&log](const l_Cargo& row) { return row.ID() == log.value; });
      if (cargo) image_icon->SetPicture(ResourceHelper::Load_CargoIcon(cargo->CargoIcon()));
      PlaceIcon(*image_icon, kGap);
      text_name->SetText(cargo ? Text(cargo->CargoNameLID()) : "");
      text_value->SetText(Text(log.Type == eLogType::AddCargo ? e_Language::Add : e_Language::Remove));
      // The same test picks the word and the colour, so an added cargo gets the good colour and a
      // removed one the bad.
      text_value->SetColor(ui.GetTextColor(log.Type == eLogType::AddCargo));
      break;
    }
    case eLogType::AddPet:
    case eLogType::RemovePet: {
      const l_Pet* pet = l_Pet::First([&log](const l_Pet& row) { return row.ID() == log.value; });
      if (pet) image_icon->SetPicture(ResourceHelper::Load_PetIcon(pet->PetAssetName()));
      PlaceIcon(*image_icon, kGap);
      text_name->SetText(pet ? Text(pet->PetNameLID()) : "");
      text_value->SetText(Text(log.Type == eLogType::AddPet ? e_Language::Add : e_Language::Remove));
      text_value->SetColor(ui.GetTextColor(log.Type == eLogType::AddPet));
      break;
    }
    case eLogType::ShipHP:
    case eLogType::Effect_Ship:
      ShowShip(story.Cur_Ship());
      // A ShipHP entry is named as Durability whatever its effect_type holds; only Effect_Ship
      // reads that field.
      ShowSignedValue(EffectName(log.Type == eLogType::ShipHP ? e_EffectType::Durability : log.effect_type), log.value,
                      true);
      break;
    case eLogType::ShipSunken:
      ShowShip(story.Cur_Ship());
      text_value->SetText(Text(e_Language::Sunken));
      text_value->SetColor(ui.Warnning_Color());
      break;
    case eLogType::ShipUnlocking: {
      // The entry's value is a ship type, not a position in the list, so the ship is searched for
      // by type.
      const d_Ship* unlocked = nullptr;
      for (const d_Ship& ship : story.list_ship) {
        if (static_cast<int>(ship.Type()) == log.value) unlocked = &ship;
      }
      ShowShip(unlocked);
      text_value->SetText(Text(e_Language::Unlock));
      text_value->SetColor(ui.GoodColor());
      break;
    }
    case eLogType::Effect_Sailor:
      ShowSailorCard(*card_first, Sailor(log));
      if (IsStatIcon(log.effect_type)) {
        image_icon->SetPicture(ResourceHelper::Load_SailorStatTexture(EnumName(log.effect_type)));
        PlaceIcon(*image_icon, kCardWidth + 2 * kGap);
        // The icon already tells which stat it is, so the name stays empty and only the signed
        // number appears.
        ShowSignedValue("", log.value, true);
      } else {
        ShowSignedValue(EffectName(log.effect_type), log.value, true);
      }
      break;
    case eLogType::Morale:
      ShowSailorCard(*card_first, Sailor(log));
      // Old icon, arrow and new icon form one chain: with card width c, they start at c + 32, c +
      // 128 and c + 204.
      image_icon->SetPicture(ResourceHelper::Load_MoraleIcon(log.pre_value));
      PlaceIcon(*image_icon, kCardWidth + 2 * kGap);
      image_check->gameObject().SetActive(false);
      text_name->SetText("→");
      PlaceName(kCardWidth + 3 * kGap + kIconSize);
      // Has to follow PlaceName, which sets the width as well; the second icon's position counts
      // on exactly 60.
      text_name->gameObject().transform().size.x = 60;
      image_icon_second->SetPicture(ResourceHelper::Load_MoraleIcon(log.next_value));
      PlaceIcon(*image_icon_second, kCardWidth + 4 * kGap + kIconSize + 60);
      break;
    case eLogType::Unavailable: {
      d_Sailor* sailor = Sailor(log);
      ShowSailorCard(*card_first, sailor);
      // Death is the fallback, also when no sailor is found. Missing is tested before the captain,
      // so a missing captain reads as missing and not as comatose.
      e_Language text = e_Language::Death;
      if (sailor && sailor->state == eSailorState::Missing) text = e_Language::Missing;
      else if (sailor && sailor->Is_Captain()) text = e_Language::Comatose;
      text_value->SetText(Text(text));
      text_value->SetColor(ui.Warnning_Color());
      break;
    }
    case eLogType::SubClass: {
      d_Sailor* sailor = Sailor(log);
      ShowSailorCard(*card_first, sailor);
      text_name->SetText(sailor ? ClassName(sailor->sub_type) : "");
      break;
    }
    case eLogType::AddItem:
    case eLogType::RemoveItem: {
      ShowSailorCard(*card_first, Sailor(log));
      const l_ItemBuff* item = l_ItemBuff::First([&log](const l_ItemBuff& row) { return row.Id() == log.value; });
      if (item) image_icon->SetPicture(ResourceHelper::Load_ItemIconTexture(item->IconName()));
      PlaceIcon(*image_icon, kCardWidth + 2 * kGap);
      PlaceName(kCardWidth + 3 * kGap + kIconSize);
      text_name->SetText(item ? Text(item->BuffNameLID()) : "");
      text_value->SetText(Text(log.Type == eLogType::AddItem ? e_Language::Add : e_Language::Remove));
      text_value->SetColor(ui.GetTextColor(log.Type == eLogType::AddItem));
      break;
    }
    case eLogType::Exp:
      ShowSailorCard(*card_first, Sailor(log));
      ShowSignedValue(Text(e_Language::Log_ExpTitle), log.value, true);
      break;
    case eLogType::Level: {
      d_Sailor* sailor = Sailor(log);
      ShowSailorCard(*card_first, sailor);
      if (sailor) {
        // The entry stores just the levels gained, and the sailor's current level is the end
        // point: level 5 with a value of 2 reads "Lv 3 → Lv 5".
        text_name->SetText("Lv " + std::to_string(sailor->lv - log.value) + "  →  Lv " + std::to_string(sailor->lv));
      }
      break;
    }
    case eLogType::Condition:
      ShowCondition(log);
      break;
    case eLogType::Return_Sailor: {
      d_Sailor* returned = nullptr;
      // Here sailor_index is a uid whether or not is_port is set, with a negative number for the
      // captain. That is why Sailor() is not used.
      if (log.sailor_index < 0) returned = &story.data_captain;
      for (d_Sailor& sailor : story.list_crew) {
        if (sailor.uid == log.sailor_index) returned = &sailor;
      }
      ShowSailorCard(*card_first, returned);
      text_value->SetText(Text(e_Language::MissingReturn));
      text_value->SetColor(ui.GoodColor());
      break;
    }
  }
}

// Swaps the row for the text line and fits the cell's height to it. Reset undoes both for the next
// entry.
void Item_Log::ShowText(const std::string& text) {
  obj_row->SetActive(false);
  obj_text->SetActive(true);
  text_log->SetText(text);
  // The line is as high as its text, within the list's row.
  const float height = std::min(kRowHeight, text_log->PreferredSize().y + 16);
  // The text's height plus 16, capped by the row height and never under 48: a text 20 high would
  // ask for 36 and gets 48.
  gameObject().transform().size = {width, std::max(height, 48.0f)};
}

// Serves both the announced check and its outcome. The left side, with the icon and the number
// from the choice, is the same for both; only a result goes on to the tint, the rolled value and
// the mark.
void Item_Log::ShowCheck(const d_Log& log) {
  const l_EventChoice* choice = l_EventChoice::GetData(log.value);
  const bool dice = choice && choice->ChoiceType() == e_ChoiceType::Dice;
  image_icon->SetIcon(dice ? "dice-six-faces-six" : "magnifying-glass", palette::Ink);
  PlaceIcon(*image_icon, kGap);
  text_name->SetText(choice ? std::to_string(choice->ChoiceTypeValue()) : "");
  text_name->mutableStyle().face = FontFace::GothicBold;
  PlaceName(kGap * 2 + kIconSize);
  // Narrows the box PlaceName has just sized, so this line must stay after it.
  text_name->gameObject().transform().size.x = 120;
  if (log.Type == eLogType::Condition_Dice) {
    image_icon_second->SetIcon("rolling-dices", palette::FadedInk);
    PlaceIcon(*image_icon_second, width - kIconSize - kGap);
    // An announced check has no outcome yet, so the dice at the right edge stand in place of value
    // and mark.
    return;
  }
  image_background->color = (log.is_success ? palette::Moss : palette::SignalRed).WithAlpha(0.18f);
  text_value->SetText(std::to_string(log.result_value));
  text_value->SetColor(log.is_success ? palette::Moss : palette::SignalRed);
  image_check->gameObject().SetActive(true);
  image_check->SetIcon(log.is_success ? "check-mark" : "cross-mark", log.is_success ? palette::Moss : palette::SignalRed);
}

void Item_Log::ShowDuel(const d_Log& log) {
  const l_EventChoice* choice = l_EventChoice::GetData(log.value);
  // An announced duel shows only the opponent, in the first card. In a result the first card
  // belongs to the crew member who fought, and the opponent moves to the second.
  Item_Card& opponent = log.Type == eLogType::Result_Battle ? *card_second : *card_first;
  opponent.gameObject().SetActive(true);
  const l_Enemy* enemy = nullptr;
  // Only a Duel choice names an enemy from the table. Without one the opponent is a crew member,
  // found by rebellion_index.
  if (choice && choice->ChoiceType() == e_ChoiceType::Duel) {
    enemy = l_Enemy::First([choice](const l_Enemy& row) { return row.ID() == choice->ChoiceTypeValue(); });
  }
  if (enemy) {
    opponent.Initialize_Enemy(*enemy);
  } else {
    opponent.Initialize_Simple(SailorByIndex(log.rebellion_index));
  }
  image_icon->SetIcon("crossed-swords", palette::Ink);
  if (log.Type == eLogType::Condition_Battle) {
    PlaceIcon(*image_icon, kCardWidth + 2 * kGap);
    text_name->SetText(enemy ? Text(enemy->EnemyNameLID()) : "");
    PlaceName(kCardWidth + 3 * kGap + kIconSize);
    return;
  }
  ShowSailorCard(*card_first, SailorByIndex(log.sailor_index));
  PlaceIcon(*image_icon, 2 * kCardWidth + 5 * kGap);
  image_background->color = (log.is_success ? palette::Moss : palette::SignalRed).WithAlpha(0.18f);
  image_cross->gameObject().SetActive(true);
  // The cross goes over the loser: the opponent's card after a win, the crew member's after a
  // defeat.
  image_cross->gameObject().transform().position.x = log.is_success ? card_second->gameObject().transform().position.x
                                                                     : card_first->gameObject().transform().position.x;
  text_value->SetText(Text(log.is_success ? e_Language::Victory : e_Language::Lose));
  text_value->SetColor(log.is_success ? palette::Moss : palette::SignalRed);
}

// Writes a name with its amount. It uses the first of these it finds: right of the icon, right of
// the card or ship, or at the left edge. Whatever stands on the left must therefore be placed
// before the call.
void Item_Log::ShowSignedValue(const std::string& name, int value, bool signed_plus) {
  const float x = image_icon->gameObject().activeSelf()
                      ? image_icon->gameObject().transform().position.x + kIconSize + kGap
                      : (card_first->gameObject().activeSelf() || image_ship->gameObject().parent()->activeSelf()
                             ? kCardWidth + 2 * kGap
                             : kGap);
  PlaceName(x);
  text_name->SetText(name);
  text_value->SetText(signed_plus ? Signed(value) : std::to_string(value));
  // Zero is coloured like a loss, since only amounts above zero count as good.
  text_value->SetColor(UIManager::I()->GetTextColor(value > 0));
}

// Draws one of a choice's two conditions: t_id names the choice, and value picks the first
// condition when 0 and the second otherwise. The mark is worked out from the story as it stands
// while drawing, not read from the entry.
void Item_Log::ShowCondition(const d_Log& log) {
  const l_EventChoice* choice = l_EventChoice::GetData(log.t_id);
  if (!choice) return;
  const e_ConditionType type = log.value == 0 ? choice->ChoiceConditionType1() : choice->ChoiceConditionType2();
  const std::int32_t amount = log.value == 0 ? choice->ChoiceConditionValue1() : choice->ChoiceConditionValue2();
  d_Story& story = Story();
  const EventCalculator::SingleCondition holds = DataCalculator::Calc_ChoiceCondition_2(type, amount, story);
  const l_ConditionType* row = l_ConditionType::First([type](const l_ConditionType& r) { return r.Type() == type; });
  const std::string name = row ? Text(row->NameLID()) : EnumName(type);
  // Enough for gold, food, ship and cargo; a sailor condition replaces it with a test of the one
  // sailor shown.
  bool met = holds.is_possibility;
  float x = kGap;
  if (type == e_ConditionType::Gold || type == e_ConditionType::Food) {
    image_icon->SetPicture(ResourceHelper::Load_SailorStatTexture(type == e_ConditionType::Gold ? "Gold" : "Food"));
    PlaceIcon(*image_icon, x);
    image_icon_second->SetIcon("upgrade", palette::Sea);
    PlaceIcon(*image_icon_second, x + kIconSize);
    // Two icons stand side by side from 16, so the amount starts at 16 + 160 + 16 = 192.
    PlaceName(x + 2 * kIconSize + kGap);
    text_name->SetText(std::to_string(amount));
  } else if (IsShipCondition(type)) {
    ShowShip(story.Cur_Ship());
    PlaceName(kCardWidth + 2 * kGap);
    text_name->SetText(name);
    text_value->SetText(std::to_string(amount));
  } else if (type == e_ConditionType::Cargo) {
    const l_Cargo* cargo = l_Cargo::First([amount](const l_Cargo& r) { return r.ID() == amount; });
    if (cargo) image_icon->SetPicture(ResourceHelper::Load_CargoIcon(cargo->CargoIcon()));
    PlaceIcon(*image_icon, x);
    PlaceName(x + kIconSize + kGap);
    text_name->SetText(cargo ? Text(cargo->CargoNameLID()) : "");
  } else if (IsSailorCondition(type)) {
    d_Sailor* sailor = SailorByIndex(log.sailor_index);
    // When one sailor must meet both conditions, the second row leaves out the card and its
    // content starts at the left edge. The sailor is still looked up, because the mark depends on
    // him.
    const bool second_of_only_sailor = log.is_only_sailor && log.value == 1;
    if (!second_of_only_sailor) {
      card_first->gameObject().SetActive(true);
      if (sailor) {
        card_first->Initialize_Simple(sailor);
      } else {
        card_first->Initialize_Empty();
      }
      x = kCardWidth + 2 * kGap;
    }
    // That someone in the crew meets the condition is not enough: this very sailor must be among
    // those found. The records are compared by address, and an empty place never passes.
    met = sailor && std::find(holds.sailors.begin(), holds.sailors.end(), sailor) != holds.sailors.end();
    switch (type) {
      case e_ConditionType::Morale:
        image_icon->SetPicture(ResourceHelper::Load_MoraleIcon(amount));
        PlaceIcon(*image_icon, x);
        break;
      case e_ConditionType::Level:
        PlaceName(x);
        text_name->SetText("Lv " + std::to_string(amount));
        break;
      case e_ConditionType::Strength:
      case e_ConditionType::Fortitude:
      case e_ConditionType::Insight:
        image_icon->SetPicture(ResourceHelper::Load_SailorStatTexture(EnumName(type)));
        PlaceIcon(*image_icon, x);
        text_value->SetText(std::to_string(amount));
        break;
      case e_ConditionType::Itembuff: {
        const l_ItemBuff* item = l_ItemBuff::First([amount](const l_ItemBuff& r) { return r.Id() == amount; });
        if (item) image_icon->SetPicture(ResourceHelper::Load_ItemIconTexture(item->IconName()));
        PlaceIcon(*image_icon, x);
        PlaceName(x + kIconSize + kGap);
        text_name->SetText(item ? Text(item->BuffNameLID()) : "");
        break;
      }
      case e_ConditionType::SubClass:
      case e_ConditionType::MainClass:
        PlaceName(x);
        text_name->SetText(ClassName(static_cast<e_ClassType>(amount)));
        break;
      default:
        // Takes the remaining sailor conditions, written as the table's name and the amount.
        PlaceName(x);
        text_name->SetText(name);
        text_value->SetText(std::to_string(amount));
        break;
    }
  } else {
    // A type outside these groups leaves the row empty and without a mark.
    return;
  }
  image_check->gameObject().SetActive(true);
  image_check->SetIcon(met ? "check-mark" : "cross-mark", met ? palette::Moss : palette::SignalRed);
}

// Reads sailor_index in two ways. In a port entry it is a uid, with any negative number meaning
// the captain; otherwise it is a place in the voyage's crew list. Mixing them up would show the
// wrong person.
d_Sailor* Item_Log::Sailor(const d_Log& log) const {
  if (!log.is_port) return SailorByIndex(log.sailor_index);
  d_Story& story = Story();
  if (log.sailor_index < 0) return &story.data_captain;
  for (d_Sailor& sailor : story.list_crew) {
    if (sailor.uid == log.sailor_index) return &sailor;
  }
  return nullptr;
}

// Gives null for an index outside the voyage's crew, and also for an empty place within it, so
// callers have to test the result.
d_Sailor* Item_Log::SailorByIndex(int index) const {
  const auto& crew = Story().data_sail.list_sailor;
  return index >= 0 && index < static_cast<int>(crew.size()) ? crew[static_cast<std::size_t>(index)] : nullptr;
}

// Without a sailor the card is still shown, but empty, so the content beside it keeps its
// position.
void Item_Log::ShowSailorCard(Item_Card& card, d_Sailor* sailor) {
  card.gameObject().SetActive(true);
  if (sailor) {
    card.Initialize_Simple(sailor);
  } else {
    card.Initialize_Empty();
  }
}

void Item_Log::ShowShip(const d_Ship* ship) {
  // Switching on the panel also tells ShowSignedValue to start the name to the right of the ship.
  image_ship->gameObject().parent()->SetActive(true);
  if (ship) image_ship->SetPicture(ResourceHelper::Load_ShipIconTexture(EnumName(ship->Type()), false));
}

// Only x varies; icons are centred in the row's full height.
void Item_Log::PlaceIcon(Image& icon, float x) {
  icon.gameObject().SetActive(true);
  icon.gameObject().transform().position = {x, (kRowHeight - kIconSize) / 2};
}

// Moves the name and gives it the room up to the value column. The width is width - x - 332, so
// the name ends 16 before the value. With a width of 900 and x at 112 that is 456. At least 80 is
// kept, so far to the right the name may reach into the value's column.
void Item_Log::PlaceName(float x) {
  GameObject& name = text_name->gameObject();
  name.transform().position.x = x;
  name.transform().size.x = std::max(80.0f, width - x - kValueWidth - kCheckSize - 3 * kGap);
}

}  // namespace tidebook
