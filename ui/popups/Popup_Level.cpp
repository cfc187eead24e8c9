/*
 * Fills a card that reports a level change for one sailor or one ship. BuildView creates the
 * widgets and wires the list; Initialize_Sailor or Initialize_Ship then chooses the heading and
 * picture and gathers the amounts in dic_stat. AddRow turns each amount that is not zero into an
 * entry of list_stat, and ShowLevels writes the levels before and after. ShowList comes last,
 * because it gives the number of finished rows to the scroll list.
 */
#include "ui/popups/Popup_Level.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_Language.h"
#include "tables/l_Sailor.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_StatLarge.h"

namespace tidebook {

namespace {

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 860.0f;
constexpr float kListX = 460.0f;
// The list takes what is left of the card beside the portrait column: 1200 - 460 - 64 = 676, which
// ends it 64 short of the right edge.
constexpr float kListWidth = kWidth - kListX - 64.0f;

// The stats a level row changes, in the order the list shows them.
struct LevelColumn {
  e_EffectType type;
  // A pointer to a const getter of the table row, so that one loop can read every stat through
  // (row->*column.read)().
  std::int32_t (l_Sailor::*read)() const;
};
constexpr LevelColumn kSailorColumns[] = {
    {e_EffectType::Strength, &l_Sailor::Strength},     {e_EffectType::Fortitude, &l_Sailor::Fortitude},
    {e_EffectType::Insight, &l_Sailor::Insight},       {e_EffectType::Combat, &l_Sailor::Combat},
    {e_EffectType::Sailing, &l_Sailor::Sailing},       {e_EffectType::Fishing, &l_Sailor::Fishing},
    {e_EffectType::Foraging, &l_Sailor::Foraging},     {e_EffectType::Exploring, &l_Sailor::Exploring},
    {e_EffectType::Gunnery, &l_Sailor::Gunnery},       {e_EffectType::Medicine, &l_Sailor::Medicine},
    {e_EffectType::Carpentry, &l_Sailor::Carpentry},   {e_EffectType::Persuade, &l_Sailor::Persuade},
    {e_EffectType::Intimidate, &l_Sailor::Intimidate},
};

struct ShipColumn {
  e_EffectType type;
  std::int32_t (l_Ship::*read)() const;
};
constexpr ShipColumn kShipColumns[] = {
    {e_EffectType::Durability, &l_Ship::Durability}, {e_EffectType::Speed, &l_Ship::Speed},
    {e_EffectType::Gun, &l_Ship::Gun},               {e_EffectType::Crew, &l_Ship::Crew},
    {e_EffectType::Food, &l_Ship::Food},             {e_EffectType::Cargo, &l_Ship::Cargo},
};

// Gives null both when the table is not there and when it has no row for the type. AddRow accepts
// null and then makes a row without a name.
const l_EffectType* EffectTypeRow(e_EffectType type) {
  const auto& dic = l_EffectType::Dic();
  if (!dic) return nullptr;
  auto found = dic->find(type);
  return found == dic->end() ? nullptr : &found->second;
}

}  // namespace

void Popup_Level::BuildView(GameObject& view) {
  Popup_Level& popup = view.AddComponent<Popup_Level>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  auto title = [&](const char* name, e_Language lid) {
    return &ViewBuilder::LidText(card, name, lid, heading, 64, 44, kWidth - 128, 60).gameObject();
  };
  popup.obj_sailor_title = title("SailorTitle", e_Language::Title_SailorLevel);
  popup.obj_captain_title = title("CaptainTitle", e_Language::Title_CaptainLevel);
  popup.obj_ship_title = title("ShipTitle", e_Language::Title_ShipLevel);
  ViewBuilder::Rule(card, 64, 114, kWidth - 128);

  GameObject& portrait = ViewBuilder::Node(card, "Portrait", 64, 150, 340, 340);
  portrait.AddComponent<Panel>(Panel::Look::Inset);
  popup.image_picture = &ViewBuilder::Node(portrait, "Picture", 30, 30, 280, 280).AddComponent<Image>();
  popup.image_picture->preserve_aspect = true;
  popup.image_picture->SetRaycastTarget(false);
  TextStyle level = ViewBuilder::Style(type_size::Title, FontFace::GothicBold, TextAlign::Center);
  level.vertical_align = TextVerticalAlign::Middle;
  level.wrap = false;
  popup.text_pre_level = &ViewBuilder::Text(card, "PreLevel", "", level, 64, 520, 130, 90);
  // The position given here is the arrow's centre once the pivot is moved to the middle: x 234
  // lies halfway between the two level labels (the first ends at 194, the second starts at 274),
  // and y 565 is the middle of their height of 90 from 520. With a centred pivot the quarter turn
  // also leaves the arrow in place.
  Image& arrow = ViewBuilder::Icon(card, "Arrow", "plain-arrow", palette::Brass, 64 + 130 + 40, 565, 80);
  arrow.gameObject().transform().pivot = {0.5f, 0.5f};
  arrow.gameObject().transform().rotation_degrees = -90.0f;
  popup.text_next_level = &ViewBuilder::Text(card, "NextLevel", "", level, 64 + 210, 520, 130, 90);

  TextStyle list_title = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  popup.text_list_name = &ViewBuilder::Text(card, "ListName", "", list_title, kListX, 150, kListWidth, 48);
  GameObject& frame = ViewBuilder::Node(card, "List", kListX, 210, kListWidth, 440);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_StatLarge::kHeight, 8);
  // The cells are made later, when the list asks for them, so the builder keeps a reference to the
  // popup and not to locals of BuildView. Each cell is 676 - 24 = 652 wide, inside the inset
  // frame.
  popup.scroll->SetCellBuilder([&popup](GameObject& cell) {
    Item_StatLarge::Build(cell, kListWidth - 24).ScrollCellParent(&popup);
  });
  popup.scroll->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_StatLarge>()->ScrollCellIndex(index); });

  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, (kWidth - 360) / 2,
                                      kHeight - 52 - layout::TouchTarget, 360);
  ok.onClick = [&popup] { popup.OnClose(); };
}

// earn_lv carries both the direction and the size of the change: above zero is a rise, anything
// else goes down the path for a fall, and its absolute value is the number of levels. The sailor
// must already hold the new level and table row, because the old level is worked out backwards
// from them.
void Popup_Level::Initialize_Sailor(const d_Sailor& sailor) {
  is_captain = sailor.Is_Captain();
  is_increased = sailor.earn_lv > 0;
  const std::int32_t levels = std::abs(sailor.earn_lv);
  e_Language list_title = e_Language::Sailor_Level_Dec;
  if (is_captain) list_title = is_increased ? e_Language::Captain_Level_Inc : e_Language::Captain_Level_Dec;
  else if (is_increased) list_title = e_Language::Sailor_Level_Inc;
  ShowHeading(is_captain ? obj_captain_title : obj_sailor_title, list_title);
  image_picture->SetPicture(ResourceHelper::Load_SailorIcon(sailor.AssetName()));

  // A rise sums the rows that were climbed (the current one and down); a fall the rows that
  // were lost (those above the current one).
  dic_stat.clear();
  std::vector<std::int32_t> captain_effects;
  // With the current row at level 5, a rise of 2 reads rows 5 and 4, while a fall of 2 starts one
  // above and reads rows 6 and 7. The loop also ends when the table has no further row.
  const l_Sailor* row = is_increased ? sailor.l_cur_table : l_Sailor::GetNext(sailor.l_cur_table);
  for (std::int32_t i = 0; i < levels && row; ++i) {
    for (const LevelColumn& column : kSailorColumns) dic_stat[column.type] += (row->*column.read)();
    if (is_captain) {
      dic_stat[e_EffectType::MaxCrew] += row->MaxCrew();
      // An id of 0 means the row has no captain effect. The others are kept one by one, so an
      // effect given by two levels appears as two rows and is not summed like the stats.
      if (row->CaptainEffectID() != 0) captain_effects.push_back(row->CaptainEffectID());
    }
    row = is_increased ? l_Sailor::GetPrevious(row) : l_Sailor::GetNext(row);
  }

  list_stat.clear();
  // dic_stat holds the sums as they stand in the table; the sign is applied when a row is made.
  // Three points of Strength on lost levels are summed as 3 and shown as -3.
  const int sign = is_increased ? 1 : -1;
  // Walking the column array, and not the map, keeps the rows in the order of kSailorColumns; the
  // map would give them in key order.
  for (const LevelColumn& column : kSailorColumns) AddRow(column.type, sign * dic_stat[column.type], false);
  if (is_captain) AddRow(e_EffectType::MaxCrew, sign * dic_stat[e_EffectType::MaxCrew], false);
  const auto& effects = l_Effect::Dic();
  for (std::int32_t id : captain_effects) {
    if (!effects) break;
    auto effect = effects->find(id);
    // An id without a row in the effect table is skipped, and the remaining effects are still
    // listed.
    if (effect != effects->end()) AddRow(effect->second.EffectType(), sign * effect->second.Value(), true);
  }
  // lv is the level after the change. At level 5, a rise of 2 shows 3 and 5, and a fall of 2 shows
  // 7 and 5.
  ShowLevels(is_increased ? sailor.lv - levels : sailor.lv + levels, sailor.lv, is_increased);
  ShowList();
}

// A ship's change is treated as a rise of exactly one level, so nothing is summed: the rows are
// the values of the ship's current table row. Without such a row the list stays empty, and without
// a known ship type the picture is left as it was.
void Popup_Level::Initialize_Ship(const d_Ship& ship) {
  is_captain = false;
  is_increased = true;
  ShowHeading(obj_ship_title, e_Language::Ship_Level_Inc);
  if (const auto& types = l_ShipType::Dic()) {
    if (auto type = types->find(ship.Type()); type != types->end()) {
      image_picture->SetPicture(ResourceHelper::Load_ShipIconTexture(type->second.ShipAssetname(), false));
    }
  }
  dic_stat.clear();
  list_stat.clear();
  if (const l_Ship* row = ship.l_cur_table) {
    for (const ShipColumn& column : kShipColumns) {
      dic_stat[column.type] = (row->*column.read)();
      AddRow(column.type, dic_stat[column.type], false);
    }
  }
  // A ship now at level 3 shows 2 and 3.
  ShowLevels(ship.lv - 1, ship.lv, true);
  ShowList();
}

// Shows the title whose pointer matches the argument and hides the other two. They share one spot
// on the card, so more than one active title would overlap.
void Popup_Level::ShowHeading(GameObject* heading, e_Language list_title) {
  for (GameObject* title : {obj_sailor_title, obj_captain_title, obj_ship_title}) title->SetActive(title == heading);
  text_list_name->SetText(l_Language::GetLanguage(list_title));
}

// Both numbers take the same colour, chosen by the direction of the change and not by comparing
// them.
void Popup_Level::ShowLevels(std::int32_t from, std::int32_t to, bool rise) {
  text_pre_level->SetText(std::to_string(from));
  text_next_level->SetText(std::to_string(to));
  const Color color = rise ? color_level_up : color_level_down;
  text_pre_level->SetColor(color);
  text_next_level->SetColor(color);
}

// Adds no row for a zero, so list_stat holds just the stats that changed. The value keeps its
// sign, and is_increased follows from it: 4 gives a gain, -4 a loss.
void Popup_Level::AddRow(e_EffectType type, std::int32_t value, bool captain) {
  if (value == 0) return;
  const l_EffectType* row = EffectTypeRow(type);
  StatMessage message;
  message.is_increased = value > 0;
  message.is_captain = captain;
  // A ValueType of 1 marks the amount as a percentage; a type without a table row counts as a
  // plain number.
  message.is_percent = row && row->ValueType() == 1;
  message.name = row ? l_Language::GetLanguage(row->EffectNameLID()) : "";
  message.value = value;
  list_stat.push_back(std::move(message));
}

// Must run after the last AddRow, since the count is taken from list_stat at this point. The count
// is set before the refill so that the cells are bound for the new rows.
void Popup_Level::ShowList() {
  scroll->SetTotalCount(static_cast<int>(list_stat.size()));
  scroll->RefillFromStart();
}

}  // namespace tidebook
