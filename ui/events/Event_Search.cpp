/*
 * Builds and drives a search in two stages laid over each other: the crew, target and roll, then
 * the grid of cards. Initialize picks the stage from the event's state and is_rolling, and in the
 * state Director it starts the search and the play_roll routine. That routine plays the dice,
 * shows the result for a moment, then clears is_rolling and refreshes the popup so that the cards
 * can take over. is_laid_ carries over between calls and keeps a refresh from laying out cards
 * that are already turned.
 */
#include "ui/events/Event_Search.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/items/Item_Search.h"

namespace tidebook {

namespace {

constexpr float kStageY = 80.0f;
// The strip at the foot of the view: the target and roll boxes are 120 high and so end at its
// bottom edge.
constexpr float kPanelY = Event_Base::kHeight - 120.0f;
constexpr float kCardGapX = 24.0f;
constexpr float kCardGapY = 14.0f;
constexpr float kGridWidth = Event_Search::kCardColumns * Item_Search::kWidth + (Event_Search::kCardColumns - 1) * kCardGapX;
// The grid is set against the right edge, and the column left of it keeps a gap of 24.
constexpr float kGridX = Event_Base::kWidth - kGridWidth;
constexpr float kInfoWidth = kGridX - 24.0f;
constexpr float kTargetX = Event_Base::kWidth - 200.0f;
constexpr float kSearcherY = kStageY + 160.0f;

TextStyle Number(float size) {
  TextStyle number = ViewBuilder::Style(size, FontFace::GothicBold, TextAlign::Center);
  number.vertical_align = TextVerticalAlign::Middle;
  number.wrap = false;
  return number;
}

}  // namespace

void Event_Search::BuildView(GameObject& view) {
  view.transform().size = {kWidth, kHeight};
  Event_Search& search = view.AddComponent<Event_Search>();
  search.BuildHeader(view);

  GameObject& one = ViewBuilder::Node(view, "StageOne", 0, 0, kWidth, kHeight);
  search.BuildCrewCards(one, kCrewX, kCrewY);
  ViewBuilder::Icon(one, "Magnifier", "magnifying-glass", palette::FadedInk, kTargetX - 120, kPanelY + 10, 100);
  GameObject& target = ViewBuilder::Node(one, "Target", kTargetX, kPanelY, 200, 120);
  target.AddComponent<Panel>(Panel::Look::Inset);
  search.text_target = &ViewBuilder::Text(target, "Value", "", Number(type_size::Title), 0, 0, 200, 120);
  // The roll and what it opens, left of the magnifier and the target.
  const float message_width = kTargetX - 140;
  // Ends 20 short of the magnifier, which itself ends 20 short of the target. Inside, the roll
  // takes 140 and the text beside it starts at 156.
  GameObject& message = ViewBuilder::Node(one, "DiceMessage", 0, kPanelY, message_width, 120);
  search.text_dice_point = &ViewBuilder::Text(message, "Point", "", Number(type_size::Title), 0, 0, 140, 120);
  TextStyle explorable = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Left, palette::Sea);
  explorable.vertical_align = TextVerticalAlign::Middle;
  search.text_explorable =
      &ViewBuilder::Text(message, "Explorable", "", explorable, 156, 0, message_width - 156, 120);
  search.obj_dice_message = &message;
  search.obj_stage_one = &one;

  GameObject& two = ViewBuilder::Node(view, "StageTwo", 0, 0, kWidth, kHeight);
  TextStyle remain = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  remain.vertical_align = TextVerticalAlign::Middle;
  // Icon and count share a centre line at kStageY + 72: 36 plus half of 72, and 28 plus half of
  // 88.
  ViewBuilder::Icon(two, "TurnsIcon", "card-random", palette::Brass, 0, kStageY + 36, 72);
  search.text_remain_count = &ViewBuilder::Text(two, "RemainCount", "", remain, 96, kStageY + 28, kInfoWidth - 96, 88);
  GameObject& searcher = ViewBuilder::Node(two, "Searcher", 0, kSearcherY, Item_Card::kWidth, Item_Card::kHeight);
  search.item_searcher = &Item_Card::Build(searcher);
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  // The searcher's name and roll sit under the card: the grid leaves no room beside it.
  const float below = kSearcherY + Item_Card::kHeight + 12;
  search.text_searcher = &ViewBuilder::Text(two, "SearcherName", "", name, 0, below, kInfoWidth, 48);
  TextStyle roll = Number(type_size::Title);
  roll.align = TextAlign::Left;
  search.text_roll = &ViewBuilder::Text(two, "Roll", "", roll, 0, below + 56, kInfoWidth, 100);
  // Both outcomes take the same place; ShowStageTwo turns on one at most.
  search.obj_success =
      &ViewBuilder::Outcome(two, "Success", e_Language::Success, true, TextAlign::Left, 0, kPanelY, kInfoWidth, 110)
           .gameObject();
  search.obj_failure =
      &ViewBuilder::Outcome(two, "Failure", e_Language::Failure, false, TextAlign::Left, 0, kPanelY, kInfoWidth, 110)
           .gameObject();
  for (int i = 0; i < kSearchCardPlaces; ++i) {
    // Places fill row by row: card 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1. The division must
    // stay in integers, before the cast, or the rows would slant.
    const float x = kGridX + static_cast<float>(i % kCardColumns) * (Item_Search::kWidth + kCardGapX);
    const float y = kStageY + static_cast<float>(i / kCardColumns) * (Item_Search::kHeight + kCardGapY);
    GameObject& node = ViewBuilder::Node(two, "Card" + std::to_string(i), x, y, Item_Search::kWidth, Item_Search::kHeight);
    // The order of adding makes a card's position in the list its place number, which LayCards
    // relies on.
    search.list_search_card.push_back(&Item_Search::Build(node));
  }
  search.obj_stage_two = &two;
}

void Event_Search::Initialize(EventViewHost& host, d_Event& event) {
  Bind(host, event);
  BindCheckButtons();
  ShowHeader();
  // is_rolling holds stage one even after the event's state has moved on, so a refresh during the
  // dice does not jump to the cards.
  const bool stage_one = is_rolling || event.state == eEventState::ChoiceSailor || event.state == eEventState::Director;
  obj_stage_one->SetActive(stage_one);
  obj_stage_two->SetActive(!stage_one);
  if (stage_one) ShowStageOne();
  else ShowStageTwo();
  if (event.state == eEventState::Director && !is_rolling) {
    // Set before the calls below, so that an Initialize run meanwhile starts no second roll. The
    // search has to start before play_roll, which reads its points from data_search.
    is_rolling = true;
    InGameManager::I()->StartEventSearch();
    StartRoutine(play_roll());
  }
}

void Event_Search::ShowStageOne() {
  // Going back to stage one means the next stage two must lay its cards afresh.
  is_laid_ = false;
  text_target->SetText(t_choice ? std::to_string(t_choice->ChoiceTypeValue()) : "");
  // Clears the message of an earlier roll, but leaves it alone once play_roll has put it up.
  if (!is_rolling) obj_dice_message->SetActive(false);
  ShowCrewCards(data_event->state != eEventState::ChoiceSailor,
                t_choice ? t_choice->ChoiceTypeStat1() : e_EffectType::None,
                t_choice ? t_choice->ChoiceTypeStat2() : e_EffectType::None);
}

// Also copes with no search data: the count is 0, the roll is blank and the cards are hidden.
// Is_Finish is true in that case, so won has to test the pointer itself.
void Event_Search::ShowStageTwo() {
  const d_Search* search = data_event->data_search ? &*data_event->data_search : nullptr;
  const bool finished = Is_Finish();
  const bool won = search && search->Is_Win();
  obj_success->SetActive(finished && won);
  obj_failure->SetActive(finished && !won);
  text_remain_count->SetText(
      TextFormat::Format(l_Language::GetLanguage(e_Language::RemainCount), search ? search->remain_count : 0));
  d_Sailor* sailor = Story().data_sail.select_sailor();
  item_searcher->gameObject().SetActive(sailor != nullptr);
  if (sailor) item_searcher->Initialize_Simple(sailor);
  text_searcher->SetText(sailor ? sailor->name : "");
  text_roll->SetText(search ? RollText(search->total_point) : "");
  if (!search) {
    for (Item_Search* card : list_search_card) card->gameObject().SetActive(false);
    return;
  }
  // While no card is open a refresh may lay them all again. Once one is open they are laid only if
  // this view has not done so yet, so turned cards are otherwise left as they are.
  if (search->list_open.empty() || !is_laid_) LayCards();
}

// Needs data_search to be set, which ShowStageTwo has checked. With 6 cards, places 0 to 5 are
// filled and 6 to 8 hidden.
void Event_Search::LayCards() {
  const d_Search& search = *data_event->data_search;
  const int count = std::min<int>(search.total_card_count, kSearchCardPlaces);
  for (int i = 0; i < kSearchCardPlaces; ++i) {
    Item_Search& card = *list_search_card[static_cast<std::size_t>(i)];
    card.gameObject().SetActive(i < count);
    if (i >= count) continue;
    card.Initialize(*this, i, i == search.treasure_index);
    // list_open holds place numbers; cards turned earlier are shown open at once.
    if (std::find(search.list_open.begin(), search.list_open.end(), i) != search.list_open.end()) card.Show_Opened();
  }
  is_laid_ = true;
}

// Writes both numbers side by side and subtracts nothing: a total of 14 against a target of 10
// reads "14 - 10". Without a choice the target is 0.
std::string Event_Search::RollText(int total) const {
  return TextFormat::Format("{0} - {1}", total, t_choice ? t_choice->ChoiceTypeValue() : 0);
}

// No search data counts as finished; testing that first also guards the access after it.
bool Event_Search::Is_Finish() const { return !data_event->data_search || data_event->data_search->Is_Finish(); }

// Names the same two choice types as CoverColor, with a default for the others; a new kind of
// ground needs a case in both.
Picture Event_Search::CoverPicture() const {
  switch (data_event->Cur_ChoiceType()) {
    case e_ChoiceType::SearchingSea: return ResourceHelper::Load_Icon("Search/Cover_SearchingSea");
    case e_ChoiceType::SearchingJungle: return ResourceHelper::Load_Icon("Search/Cover_SearchingJungle");
    default: return ResourceHelper::Load_Icon("Search/Cover_Searching");
  }
}

Color Event_Search::CoverColor() const {
  switch (data_event->Cur_ChoiceType()) {
    case e_ChoiceType::SearchingSea: return palette::Sea;
    case e_ChoiceType::SearchingJungle: return palette::Moss;
    default: return palette::FadedInk;
  }
}

// Copies the points before the first wait, so the dice and the message show the roll as it stood
// at the start, even if the search changes meanwhile. With no search the numbers stay 0, and with
// no sailor the morale level is 0.
Routine Event_Search::play_roll() {
  const d_Sailor* sailor = Story().data_sail.select_sailor();
  DiceRoll roll;
  int total = 0;
  int remain = 0;
  if (const auto& search = data_event->data_search) {
    roll.dice = search->dice_point;
    roll.morale = search->morale_point;
    roll.all_dice = search->all_dice_point;
    total = search->total_point;
    remain = search->remain_count;
  }
  roll.morale_level = sailor ? sailor->GetMoraleLevel() : 0;
  co_await popup->Play_Dice(roll);
  text_dice_point->SetText(RollText(total));
  text_explorable->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::ExploreableMsg), remain));
  obj_dice_message->SetActive(true);
  co_await WaitSeconds{kDiceResultSeconds};
  // Must be cleared before the refresh, or Initialize would still choose stage one. The event
  // should have left Director by now, since an Initialize that finds it there starts another roll.
  is_rolling = false;
  popup->Refresh();
}

}  // namespace tidebook
