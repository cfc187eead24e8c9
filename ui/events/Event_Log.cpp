/*
 * Runs the log page of an event: a scrolling list of entries, up to three choice buttons and a
 * result tag. BuildView creates the widgets, while Initialize binds the event, hooks up the
 * popup's buttons and then fills the page through setup_log and setup_choices. Both read the same
 * event state, which decides what stands under the list and how far down the list reaches. Tapping
 * a choice selects it in the game and refreshes the popup; the popup's own buttons move the event
 * on or end it.
 */
#include "ui/events/Event_Log.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/commands/EventChecks.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_Language.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr float kListY = 150.0f;
// The choices stand one under another, like the options written into a log.
constexpr float kChoiceRowHeight = 96.0f;
constexpr float kChoiceGap = 12.0f;
// Three rows of 96 and two gaps of 12 make 312. The button loop in BuildView places three rows, so
// a change in their number has to be made in both places.
constexpr float kChoiceHeight = 3 * kChoiceRowHeight + 2 * kChoiceGap;
constexpr float kChoiceY = Event_Base::kHeight - kChoiceHeight;
constexpr float kChoiceWidth = Event_Base::kWidth;
constexpr float kBadgeSize = 72.0f;
constexpr float kTagHeight = 88.0f;
// The tag stands at the bottom of the area the choices use, so the two must not be visible
// together; setup_choices sees to that.
constexpr float kTagY = Event_Base::kHeight - kTagHeight;
constexpr float kListGap = 16.0f;
constexpr float kTitleX = 84.0f;
// The title ends at 84 + (kWidth - 188) = kWidth - 104. The badge starts at kWidth - 88, which
// leaves 16 between them and another 16 to the right of the badge.
constexpr float kTitleWidth = kChoiceWidth - kTitleX - kBadgeSize - 32;
constexpr float kReasonHeight = 36.0f;
}  // namespace

void Event_Log::BuildView(GameObject& view) {
  view.transform().size = {kWidth, kHeight};
  Event_Log& log = view.AddComponent<Event_Log>();
  log.BuildHeader(view);
  TextStyle desc = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  log.text_short_desc = &ViewBuilder::Text(view, "ShortDesc", "", desc, 116, 72, kWidth - 116, 48);

  // This height leaves room for the choices, but it is only a starting value: setup_log sets it
  // again for each state.
  GameObject& list = ViewBuilder::Node(view, "Log", 0, kListY, kWidth, kChoiceY - kListY - kListGap);
  list.AddComponent<Panel>(Panel::Look::Inset);
  log.scroll = &list.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Log::kRowHeight, 4.0f);
  // The callback keeps a reference to the component, so the component must outlive any cell
  // building. Each cell gets it as parent, since the entries themselves stay in list_log.
  log.scroll->SetCellBuilder([&log](GameObject& cell) {
    Item_Log::Build(cell, kWidth - 24).ScrollCellParent(&log);
  });
  log.scroll->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Log>()->ScrollCellIndex(index); });

  GameObject& choices = ViewBuilder::Node(view, "Choice", 0, kChoiceY, kWidth, kChoiceHeight);
  for (int i = 0; i < 3; ++i) {
    ChoiceButton& entry = log.choice_buttons[static_cast<std::size_t>(i)];
    GameObject& node = ViewBuilder::Node(choices, "Choice" + std::to_string(i + 1), 0,
                                         static_cast<float>(i) * (kChoiceRowHeight + kChoiceGap), kChoiceWidth,
                                         kChoiceRowHeight);
    entry.button = &node.AddComponent<Button>(Button::Look::Parchment);
    // The picked choice is framed in brass under its own words, so it reads as chosen, not
    // as put out of reach.
    GameObject& chosen = ViewBuilder::Node(node, "Chosen", 0, 0, kChoiceWidth, kChoiceRowHeight);
    // The frame covers the whole button, so it has to let taps through to it.
    chosen.AddComponent<Panel>(Panel::Look::Picked).SetRaycastTarget(false);
    ViewBuilder::Icon(chosen, "Mark", "check-mark", palette::Ink, 20, (kChoiceRowHeight - 48) / 2, 48);
    entry.obj_chosen = &chosen;
    entry.button->onClick = [&log, i] { log.OnClick_Choice(i); };
    entry.button->gameObject().AddComponent<TutorialTarget>("obj_tuto_event_choice");
    TextStyle title = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Left);
    title.vertical_align = TextVerticalAlign::Middle;
    title.shrink_to_fit = true;
    entry.text_title = &ViewBuilder::Text(node, "Title", "", title, kTitleX, 4, kTitleWidth, kChoiceRowHeight - 8);
    // A choice out of reach says why under its title, before it is tapped.
    TextStyle reason = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Left, palette::SignalRed);
    reason.shrink_to_fit = true;
    // The reason runs from 96 - 4 - 36 = 56 down to 92. When it is shown, setup_choices cuts the
    // title to 96 - 8 - 36 = 52, so the title, starting at 4, ends at 56 and the two lines meet
    // without overlapping.
    entry.text_reason = &ViewBuilder::Text(node, "Reason", "", reason, kTitleX, kChoiceRowHeight - 4 - kReasonHeight,
                                           kTitleWidth, kReasonHeight);
    GameObject& badge = ViewBuilder::Node(node, "Badge", kChoiceWidth - kBadgeSize - 16,
                                          (kChoiceRowHeight - kBadgeSize) / 2, kBadgeSize, kBadgeSize);
    badge.AddComponent<Panel>(Panel::Look::Badge);
    TextStyle number = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Center, palette::Parchment);
    number.vertical_align = TextVerticalAlign::Middle;
    number.wrap = false;
    entry.text_badge = &ViewBuilder::Text(badge, "Value", "", number, 0, 0, kBadgeSize, kBadgeSize);
    entry.obj_badge = &badge;
  }
  log.obj_choice = &choices;

  GameObject& tag = ViewBuilder::Node(view, "ResultTag", (kWidth - 420) / 2, kTagY, 420, kTagHeight);
  tag.AddComponent<Panel>(Panel::Look::Inset);
  TextStyle result = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center, palette::Brass);
  result.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(tag, "Label", e_Language::Result, result, 0, 0, 420, kTagHeight);
  log.obj_result_tag = &tag;
}

// Bind comes first because the handlers and setup methods work on the bound popup and event. The
// left handler is cleared since this page gives that button no action.
void Event_Log::Initialize(EventViewHost& host, d_Event& event) {
  Bind(host, event);
  popup->on_click_left_handler = nullptr;
  popup->on_click_right_handler = [this] { OnClick_Right(); };
  popup->on_click_decision_handler = [this] { OnClick_Decision(); };
  ShowHeader();
  if (const l_EventNode* node = event.cur_node_t) {
    const int lid = event.state == eEventState::LogReward ? node->ShortDesc1LID() : node->ShortDesc2LID();
    text_short_desc->SetText(l_Language::GetLanguage(lid));
  }
  setup_log();
  setup_choices();
}

// Rebuilds list_log from the event on each call, so the lines added for a picked choice do not
// pile up when the page is refreshed or another choice is taken.
void Event_Log::setup_log() {
  const d_Event& event = *data_event;
  // The log runs down to whatever stands under it: the choices, the result tag, or nothing.
  const bool choosing = event.state == eEventState::LogSecond && !event.list_choice.empty();
  // The choosing test has to match show_choices in setup_choices, otherwise the list would run
  // under the buttons or leave an empty gap.
  const float bottom = choosing ? kChoiceY - kListGap : event.state == eEventState::End ? kTagY - kListGap : kHeight;
  scroll->gameObject().transform().size.y = bottom - kListY;
  if (event.state == eEventState::End) {
    list_log = event.list_result_log;
    start_line = 0;
  } else {
    list_log = event.list_default_log;
    start_line = event.show_log_line;
    if (t_choice) {
      // Taken before anything is appended, so the list opens at the choice's own text. With 5
      // default entries, one condition and a choice type, start_line is 5 and the list grows to 8.
      start_line = static_cast<int>(list_log.size());
      list_log.push_back(d_Log::Create_Text(t_choice->ChoiceTextLogLID()));
      const e_ConditionType conditions[] = {t_choice->ChoiceConditionType1(), t_choice->ChoiceConditionType2()};
      for (int i = 0; i < 2; ++i) {
        // An empty condition is skipped but i still names the slot, so a choice with only its
        // second condition passes 1.
        if (conditions[i] == e_ConditionType::None) continue;
        list_log.push_back(
            d_Log::Create_Condition(t_choice->ID(), i, popup->choice_sailor_index, popup->choice_only_sailor));
      }
      if (t_choice->ChoiceType() != e_ChoiceType::None) {
        list_log.push_back(d_Log::Create_Choice(*t_choice, event.revolt_sailor_index));
      }
    }
  }
  scroll->SetTotalCount(static_cast<int>(list_log.size()));
  if (!is_filled) {
    scroll->RefillFromStart();
    is_filled = true;
  } else {
    scroll->RefreshCells();
  }
  // Scrolling comes last, once the height, the count and the cells match the new list; filling
  // from the start would otherwise decide the position.
  scroll->ScrollToIndex(start_line);
}

void Event_Log::setup_choices() {
  const d_Event& event = *data_event;
  const bool show_choices = event.state == eEventState::LogSecond && !event.list_choice.empty();
  obj_choice->SetActive(show_choices);
  obj_result_tag->SetActive(event.state == eEventState::End && !show_choices);
  for (std::size_t i = 0; i < choice_buttons.size(); ++i) {
    ChoiceButton& entry = choice_buttons[i];
    const bool exists = i < event.list_choice.size();
    // Buttons beyond the list are hidden and skipped, which keeps the lookup below within
    // list_choice.
    entry.button->gameObject().SetActive(exists);
    if (!exists) continue;
    const l_EventChoice& choice = *event.list_choice[i];
    entry.text_title->SetText(l_Language::GetLanguage(choice.ChoiceTitleLID()));
    // The check only feeds the reason text. The button is not disabled here, so a tap on a barred
    // choice still reaches OnClick_Choice.
    const CommandCheck can_take = EventChecks::Choose(Story(), static_cast<std::int32_t>(i));
    entry.text_reason->gameObject().SetActive(!can_take);
    entry.text_reason->SetText(can_take.ReasonText());
    // The title gives the reason the bottom of the button.
    entry.text_title->gameObject().transform().size.y = kChoiceRowHeight - 8 - (can_take ? 0 : kReasonHeight);
    const bool badge = choice.ChoiceType() == e_ChoiceType::Dice || choice.Is_Searching();
    entry.obj_badge->SetActive(badge);
    if (badge) entry.text_badge->SetText(std::to_string(choice.ChoiceTypeValue()));
    // Compared as signed numbers, so a negative selection index frames no button.
    entry.obj_chosen->SetActive(static_cast<int>(i) == event.select_choice_index);
  }
}

// Returns null for an index outside the list. The pointer leads into list_log, so it must not be
// kept past the next setup_log.
const d_Log* Event_Log::Log_At(int idx) const {
  return idx >= 0 && idx < static_cast<int>(list_log.size()) ? &list_log[static_cast<std::size_t>(idx)] : nullptr;
}

// Tapping the choice already picked skips the selection and the refresh but still reports the
// tutorial step.
void Event_Log::OnClick_Choice(int index) {
  if (index != data_event->select_choice_index) {
    InGameManager::I()->SelectEventChoice(index);
    popup->Refresh();
  }
  InGameManager::I()->NextTutorial(eTutorial::Tuto6_5);
}

// In the LogReward state an overloaded ship stops the event here and brings up the full cargo
// popup; with no ship, or one within its limit, the event goes on to its second log. Any other
// state confirms the picked choice.
void Event_Log::OnClick_Right() {
  if (data_event->state == eEventState::LogReward) {
    const d_Ship* ship = Story().Cur_Ship();
    if (ship && ship->Is_OverCargo()) {
      popup->Show_FullCargo();
      return;
    }
    InGameManager::I()->LogSecondEventNode();
    return;
  }
  InGameManager::I()->ConfirmEventChoice();
}

// A failed voyage ends the event even if choices are still listed, so that test has to come before
// confirming.
void Event_Log::OnClick_Decision() {
  if (data_event->list_choice.empty() || Story().data_sail.is_failure) {
    InGameManager::I()->EndEvent();
    return;
  }
  InGameManager::I()->ConfirmEventChoice();
}

}  // namespace tidebook
