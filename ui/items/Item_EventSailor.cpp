/*
 * Drives one sailor's card in three modes: picking for an event choice, setting the ration, and
 * playing the experience gained. Build creates the widgets of the three modes once, and each
 * initialiser calls ShowMode first to clear what the previous mode left, then turns on what it
 * needs. The card keeps plain pointers to the sailor and the host, so both must outlive its use.
 * Clicks change the game through InGameManager and the display is redrawn from the records
 * afterwards.
 */
#include "ui/items/Item_EventSailor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/utility/EnumNames.h"
#include "tables/l_EffectType.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "tables/l_Sailor.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_Dialogue.h"

namespace tidebook {

namespace {

constexpr float kCardX = (Item_EventSailor::kWidth - Item_Card::kWidth) / 2;
// The area below the portrait starts at 208 + 12 = 220 and is shared by stat rows, ration controls
// and experience bar, of which ShowMode leaves one group on.
constexpr float kRowsY = Item_Card::kHeight + 12;
constexpr float kRowHeight = 64.0f;

// Requires a current story; callers use the result without a check.
d_Story& Story() { return *GameManager::I()->DataController()->cur_story(); }

GameObject& Veil(GameObject& parent, const std::string& name, Color color) {
  GameObject& veil = ViewBuilder::Node(parent, name, kCardX, 0, Item_Card::kWidth, Item_Card::kHeight);
  Image& image = veil.AddComponent<Image>();
  image.color = color;
  image.SetRaycastTarget(false);
  return veil;
}

// The mark is centred across the portrait: (168 - 100) / 2 = 34 units on either side.
GameObject& Mark(GameObject& parent, const std::string& name, const Picture& picture, Color tint) {
  Image& image = ViewBuilder::Node(parent, name, kCardX + 34, 44, 100, 100).AddComponent<Image>();
  image.SetPicture(picture);
  image.color = tint;
  image.preserve_aspect = true;
  image.SetRaycastTarget(false);
  return image.gameObject();
}

std::string RationText(eFoodState ration) {
  switch (ration) {
    case eFoodState::None: return l_Language::GetLanguage(e_Language::FoodNone);
    case eFoodState::Half: return l_Language::GetLanguage(e_Language::FoodHalf);
    case eFoodState::Normal: return l_Language::GetLanguage(e_Language::FoodNormal);
    case eFoodState::Double: return l_Language::GetLanguage(e_Language::FoodDouble);
  }
  return "";
}

// The experience the level after `level` needs, for the sailor's class.
int NeedExpAfter(const d_Sailor& sailor, int level) {
  const e_ClassType type = sailor.Type();
  // The need is stored on the row of the level being reached, so for level 3 this reads the row of
  // level 4. Where the table has no further row the answer is 0.
  const l_Sailor* row =
      l_Sailor::First([type, level](const l_Sailor& r) { return r.ClassID() == type && r.Lv() == level + 1; });
  return row ? row->NeedExp() : 0;
}

}  // namespace

Item_EventSailor& Item_EventSailor::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Item_EventSailor& item = node.AddComponent<Item_EventSailor>();
  // Reaches 10 units past the card on each side and is created before it, so only a brass border
  // shows around the portrait.
  GameObject& select = ViewBuilder::Node(node, "Select", kCardX - 10, -10, Item_Card::kWidth + 20, Item_Card::kHeight + 20);
  select.AddComponent<Image>().color = palette::Brass;
  select.GetComponent<Image>()->SetRaycastTarget(false);
  item.obj_select = &select;
  GameObject& card = ViewBuilder::Node(node, "Card", kCardX, 0, Item_Card::kWidth, Item_Card::kHeight);
  item.item_card = &Item_Card::Build(card);
  // Presses are taken by the separate Click button below, which covers the card together with its
  // veils and marks.
  item.item_card->button->gameObject().SetActive(false);
  item.obj_condition_veil = &Veil(node, "ConditionVeil", palette::Night.WithAlpha(0.45f));
  item.obj_lock = &Veil(node, "Lock", palette::Parchment.WithAlpha(0.55f));
  item.obj_refuse = &Mark(node, "Refuse", Picture{"cancel", nullptr, palette::SignalRed}, colors::White);
  item.obj_death = &Mark(node, "Death", ResourceHelper::Load_SailorStateTexture("Death"), colors::White);
  item.obj_unconscious = &Mark(node, "Unconscious", Picture{"knockout", nullptr, palette::FadedInk}, colors::White);
  item.obj_missing = &Mark(node, "Missing", ResourceHelper::Load_SailorStateTexture("Missing"), colors::White);
  Button& click = ViewBuilder::Node(node, "Click", kCardX, 0, Item_Card::kWidth, Item_Card::kHeight)
                      .AddComponent<Button>(Button::Look::Bare);
  click.onClick = [&item] { item.OnClick(); };

  for (std::size_t i = 0; i < item.stat_rows.size(); ++i) {
    StatRow& row = item.stat_rows[i];
    row.obj = &ViewBuilder::Node(node, "Stat" + std::to_string(i), 0, kRowsY + static_cast<float>(i) * kRowHeight, kWidth,
                                 kRowHeight);
    row.image_icon = &ViewBuilder::Icon(*row.obj, "Icon", "", palette::Ink, 0, 10, 44);
    TextStyle name = ViewBuilder::LineStyle(type_size::Small);
    name.vertical_align = TextVerticalAlign::Middle;
    // A row is split into an icon of 44 units, the name from 48 on, and a value 48 wide at the
    // right edge, with 2 units between name and value.
    row.text_name = &ViewBuilder::Text(*row.obj, "Name", "", name, 48, 0, kWidth - 48 - 50, kRowHeight);
    TextStyle value = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right);
    value.vertical_align = TextVerticalAlign::Middle;
    value.wrap = false;
    row.text_value = &ViewBuilder::Text(*row.obj, "Value", "", value, kWidth - 48, 0, 48, kRowHeight);
  }

  // The ration, the bread it takes, and the two steps under them.
  GameObject& food = ViewBuilder::Node(node, "Food", 0, kRowsY, kWidth, kHeight - kRowsY);
  TextStyle ration = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold, TextAlign::Center);
  item.text_food = &ViewBuilder::Text(food, "Ration", "", ration, 0, 0, kWidth, 40);
  // The arrow picture points down; the up button turns it about its middle.
  item.btn_food_down = &ViewBuilder::IconButton(food, "Down", "plain-arrow", Button::Look::Ink, 0, 92, 88);
  item.btn_food_down->onClick = [&item] { item.OnClick_FoodDown(); };
  TextStyle count = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Center);
  count.vertical_align = TextVerticalAlign::Middle;
  item.text_food_count = &ViewBuilder::Text(food, "Count", "", count, 0, 40, kWidth, 48);
  item.btn_food_up = &ViewBuilder::IconButton(food, "Up", "plain-arrow", Button::Look::Ink, kWidth - 88, 92, 88);
  Transform& up_arrow = item.btn_food_up->gameObject().FindChild("Icon")->transform();
  // With the pivot in the middle the position means the centre, so it moves by half the size to
  // keep the picture in place. An icon of 40 at x = 24 goes to 44 and still covers 24 to 64; the
  // half turn then makes it point up.
  up_arrow.pivot = {0.5f, 0.5f};
  up_arrow.position = {up_arrow.position.x + up_arrow.size.x / 2, up_arrow.position.y + up_arrow.size.y / 2};
  up_arrow.rotation_degrees = 180.0f;
  item.btn_food_up->onClick = [&item] { item.OnClick_FoodUp(); };
  // Both food steps of the tutorial point at a card's more-rations button.
  item.btn_food_up->gameObject().AddComponent<TutorialTarget>("obj_tuto_7_3");
  item.obj_food = &food;

  GameObject& finish = ViewBuilder::Node(node, "Finish", 0, kRowsY, kWidth, 2 * kRowHeight);
  item.slider_exp = &ViewBuilder::Node(finish, "Bar", 16, 8, kWidth - 32, 28).AddComponent<ProgressBar>(0.0f, palette::Brass);
  TextStyle exp = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center);
  exp.wrap = false;
  item.text_exp = &ViewBuilder::Text(finish, "Exp", "", exp, 0, 44, kWidth, 36);
  item.obj_finish = &finish;

  // A point without size, centred 8 units above the card. ShowDialogue slides it sideways when the
  // bubble needs room.
  GameObject& anchor = ViewBuilder::Node(node, "DialogueAnchor", kWidth / 2, -8, 0, 0);
  item.dialogue = &Popup_Dialogue::Build(anchor);
  return item;
}

// Switches off the marks and rows no matter what was shown before, so an initialiser has to call
// this before setting any of them.
void Item_EventSailor::ShowMode(Mode shown) {
  mode = shown;
  for (StatRow& row : stat_rows) row.obj->SetActive(false);
  obj_food->SetActive(shown == Mode::Food);
  obj_finish->SetActive(shown == Mode::Finish);
  for (GameObject* mark : {obj_select, obj_refuse, obj_death, obj_unconscious, obj_missing, obj_condition_veil, obj_lock}) {
    mark->SetActive(false);
  }
}

void Item_EventSailor::Initialize_Choice(EventViewHost& host, d_Sailor& sailor, int index, bool selected, bool locked,
                                         bool meets, e_EffectType stat1, e_EffectType stat2, e_EffectType stat3) {
  ShowMode(Mode::Choice);
  popup = &host;
  data = &sailor;
  crew_index = index;
  is_selected = selected;
  is_locked = locked;
  is_meet = meets;
  // Passing false keeps the inner card's own button off.
  item_card->Initialize(false, &sailor);
  const bool free = sailor.Is_Freedom();
  const bool refusal_shown = sailor.is_refuse_enable;
  // The brass border needs more than being selected: a shown refusal, an unmet condition or a
  // sailor who is not free suppresses it.
  obj_select->SetActive(selected && !refusal_shown && meets && free);
  obj_refuse->SetActive(refusal_shown);
  obj_death->SetActive(sailor.state == eSailorState::Death && !sailor.Is_Captain());
  // The same Death state reads differently for the captain, who gets the knockout mark in place of
  // the death mark.
  obj_unconscious->SetActive(sailor.state == eSailorState::Death && sailor.Is_Captain());
  obj_missing->SetActive(sailor.state == eSailorState::Missing);
  obj_condition_veil->SetActive(!meets);
  // The veil follows the sailor's own obstacles. The locked argument does not draw it; it only
  // makes OnClick ignore presses.
  obj_lock->SetActive(!meets || refusal_shown || !free);
  const e_EffectType types[] = {stat1, stat2, stat3};
  // Three rows close up to stay on the card.
  const float spacing = stat3 == e_EffectType::None ? kRowHeight : (kHeight - kRowsY) / 3;
  // With two stats the rows stand at 220 and 284. The types are read by row number, so the array
  // above needs an entry for each element of stat_rows.
  for (std::size_t i = 0; i < stat_rows.size(); ++i) {
    stat_rows[i].obj->transform().position.y = kRowsY + static_cast<float>(i) * spacing;
    ShowStat(stat_rows[i], types[i]);
  }
}

void Item_EventSailor::ShowStat(StatRow& row, e_EffectType type) {
  row.obj->SetActive(type != e_EffectType::None);
  if (type == e_EffectType::None) return;
  const bool named_icon =
      type == e_EffectType::Strength || type == e_EffectType::Fortitude || type == e_EffectType::Insight;
  // Only the three named stats have a picture of their own here; other types share the "All"
  // picture.
  row.image_icon->SetPicture(ResourceHelper::Load_SailorStatTexture(named_icon ? EnumName(type) : "All"));
  const l_EffectType* effect = l_EffectType::First([type](const l_EffectType& r) { return r.EffectType() == type; });
  // A type without a table row shows its enum name instead of a translated one.
  row.text_name->SetText(effect ? l_Language::GetLanguage(effect->EffectNameLID()) : EnumName(type));
  d_Story& story = Story();
  int value = 0;
  // Ship stats come from the ship, so they are the same on each sailor's card, and 0 when there is
  // no ship.
  if (d_Ship::IsShipStat(type)) {
    if (const d_Ship* ship = story.Cur_Ship()) value = ship->GetStat(type);
  } else {
    // A revolt duel is fought with different figures, so the card shows the rebellion stat there.
    const bool revolt = story.data_sail.cur_event.Cur_ChoiceType() == e_ChoiceType::RevoltDuel;
    value = revolt ? data->GetRebellionStat(type) : data->GetFinalStat(type);
  }
  row.text_value->SetText(std::to_string(value));
}

void Item_EventSailor::OnClick() {
  if (mode != Mode::Choice || !data || !popup) return;
  // An already selected sailor is ignored too, so a second press does not undo the choice.
  if (!is_meet || !data->Is_Freedom() || is_locked || is_selected) return;
  // Read before the selection is sent, so the refusal line depends on what the player could see
  // when pressing.
  const bool refusal_was_hidden = data->is_refuse && !data->is_refuse_enable;
  if (refusal_was_hidden) ShowDialogue(e_DialogueTrigerType::Refuse);
  InGameManager::I()->SelectEventSailor(crew_index);
  // A sailor who refuses has no line for being picked. For the others the battle line is the
  // default, replaced for dice and then for searching choices.
  if (!data->is_refuse) {
    const e_ChoiceType type = Story().data_sail.cur_event.Cur_ChoiceType();
    const l_EventChoice* choice = Story().data_sail.cur_event.Cur_Choice();
    e_DialogueTrigerType trigger = e_DialogueTrigerType::BattleSelect;
    if (type == e_ChoiceType::Dice) trigger = e_DialogueTrigerType::DiceSelect;
    else if (choice && choice->Is_Searching()) trigger = e_DialogueTrigerType::SearchSelect;
    ShowDialogue(trigger);
  }
  // Comes last because the host may initialise this card anew while refreshing.
  popup->Refresh();
}

void Item_EventSailor::Initialize_Food(d_Sailor& sailor) {
  ShowMode(Mode::Food);
  data = &sailor;
  item_card->Initialize(false, &sailor);
  Refresh_Food();
}

void Item_EventSailor::Refresh_Food() {
  d_Story& story = Story();
  text_food->SetText(RationText(data->food_consume));
  text_food_count->SetText(std::to_string(data->GetFoodConsumeCount()));
  btn_food_down->SetInteractable(data->food_consume != eFoodState::None);
  // The total if only this sailor went one step up: take out the present share and add the next
  // one. With a crew total of 10 and a sailor going from 1 to 2, that is 10 - 1 + 2 = 11, so the
  // button needs at least 11 food in store.
  const int total = story.data_sail.Get_TotalFoodConsumeCount() - data->GetFoodConsumeCount() +
                    data->GetNextFoodConsumeCount();
  btn_food_up->SetInteractable(data->food_consume != eFoodState::Double && story.data_wallet.food >= total);
}

void Item_EventSailor::OnClick_FoodDown() {
  if (!data) return;
  InGameManager::I()->ChangeFoodConsume(data->uid, false);
  // Tested after the change, so the line is spoken when the ration has arrived at nothing.
  if (data->food_consume == eFoodState::None) ShowDialogue(e_DialogueTrigerType::FoodNone);
  Refresh_Food();
  // Refresh_Food redraws this card alone, yet the crew total has changed and limits the up buttons
  // of other cards as well; the handler lets the owner redraw them.
  if (on_change_handler) on_change_handler();
}

void Item_EventSailor::OnClick_FoodUp() {
  if (!data) return;
  InGameManager::I()->ChangeFoodConsume(data->uid, true);
  if (data->food_consume == eFoodState::Double) ShowDialogue(e_DialogueTrigerType::FoodDouble);
  // The button serves two tutorial steps. The first is passed on only while the story stands at
  // it; in any other state the second is sent.
  const eTutorial step = Story().tutorial_state == eTutorial::Tuto7_3 ? eTutorial::Tuto7_3 : eTutorial::Tuto7_4;
  InGameManager::I()->NextTutorial(step);
  Refresh_Food();
  if (on_change_handler) on_change_handler();
}

void Item_EventSailor::Initialize_Finish(d_Sailor& sailor, float time) {
  ShowMode(Mode::Finish);
  data = &sailor;
  is_finish_done = false;
  item_card->Initialize(false, &sailor);
  // The share is about the voyage just ended, not where the sailor stands in port.
  item_card->image_state->gameObject().SetActive(false);
  // An earlier animation must end before a new one starts, or two routines would move the same
  // bar.
  StopAllRoutines();
  StartRoutine(play_level(time));
}

// Treats progress as a share of one level's bar and runs it at even speed over the given time,
// rolling over at each level passed. It starts from the level before the gain and ends in
// ShowFinalExp, which writes the exact values from the record.
Routine Item_EventSailor::play_level(float time) {
  const float target = data->Is_MaxLevel() ? 1.0f : data->GetExpProgress();
  float progress = data->pre_progress;
  const int gained = data->earn_lv;
  // Counted in bars. From 0.5 with two levels gained and a target of 0.25 it is 0.25 + 2 - 0.5 =
  // 1.75. At the maximum level one bar is taken off, because the run ends on reaching that level:
  // one level from 0.4 leaves 1 + 1 - 1 - 0.4 = 0.6.
  const float distance = target + static_cast<float>(gained) - (data->Is_MaxLevel() ? 1.0f : 0.0f) - progress;
  int shown_level = data->lv - gained;
  slider_exp->SetValue(progress);
  item_card->text_level->SetText(std::to_string(shown_level));
  // Nothing was gained, so the final values appear at once without waiting for a frame.
  if (progress == target && gained == 0) {
    ShowFinalExp();
    co_return;
  }
  while (true) {
    co_await NextFrame();
    const double frame_time = gameObject().world().clock().DeltaSeconds();
    // Each frame adds its share of the way: 1.75 bars over 2 seconds move by 0.4375 in half a
    // second. The lower bound on time avoids a division by zero and makes a zero time finish
    // almost at once.
    progress += distance * static_cast<float>(frame_time / std::max(0.001f, time));
    if (progress >= 1.0f && shown_level < data->lv) {
      // A long frame can pass several levels, but not more than remain. At 2.3 with one level
      // left, one is passed and 1.3 stays over, which the end test below catches.
      const int passed = std::min(static_cast<int>(std::floor(progress)), data->lv - shown_level);
      progress -= static_cast<float>(passed);
      shown_level += passed;
      item_card->text_level->SetText(std::to_string(shown_level));
    }
    // Reaching the last level is not enough below the maximum, since the bar still has to climb to
    // its target there.
    if (shown_level >= data->lv && (progress >= target || data->Is_MaxLevel())) {
      ShowFinalExp();
      co_return;
    }
    // The need belongs to the level shown at this moment, so the figures change scale on the way:
    // half a bar with a need of 120 reads 60/120.
    const int need = NeedExpAfter(*data, shown_level);
    text_exp->SetText(std::to_string(static_cast<int>(std::floor(progress * static_cast<float>(need)))) + "/" +
                      std::to_string(need));
    slider_exp->SetValue(progress);
  }
}

// Both ends of play_level come here, so overshoot from the last frame is replaced by the record's
// values and is_finish_done is set only once they are on screen.
void Item_EventSailor::ShowFinalExp() {
  text_exp->SetText(data->Is_MaxLevel() ? l_Language::GetLanguage(e_Language::Max)
                                        : std::to_string(data->exp) + "/" + std::to_string(data->GetNeedExp()));
  slider_exp->SetValue(data->Is_MaxLevel() ? 1.0f : data->GetExpProgress());
  item_card->text_level->SetText(std::to_string(data->lv));
  is_finish_done = true;
}

void Item_EventSailor::ShowDialogue(e_DialogueTrigerType trigger) {
  if (!data) return;
  // The bubble keeps to the card's row: its anchor moves by the shift the tail then takes back.
  const GameObject& card = gameObject();
  const float row_width = card.parent() ? card.parent()->transform().size.x : kWidth;
  // Works from the card's centre within its row, or within the card's own width when it has no
  // parent. A shift of 30 puts the anchor 30 units left of the centre, and the same 30 goes to the
  // dialogue.
  const float shift = Popup_Dialogue::ShiftInside(card.transform().position.x + kWidth / 2, row_width);
  dialogue->gameObject().parent()->transform().position.x = kWidth / 2 - shift;
  dialogue->Initialize(true, shift, trigger, *data);
}

}  // namespace tidebook
