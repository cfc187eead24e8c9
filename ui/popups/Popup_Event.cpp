/*
 * Carries the day's event forward one tap at a time, with the event's own state deciding which
 * view and which buttons are shown. Initialize finds the current story, starts the event if it has
 * not begun and calls Refresh, which works out the choice, the view and the buttons in that order.
 * The shown view fills in the click handlers; a tap runs its handler, which may change the event,
 * and Refresh then redraws the popup from the result. Views also ask this host, through
 * EventViewHost, to play a die roll or open the full cargo popup.
 */
#include "ui/popups/Popup_Event.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "rules/EventCalculator.h"
#include "rules/commands/EventChecks.h"
#include "ui/events/Event_Battle.h"
#include "ui/events/Event_Dice.h"
#include "ui/events/Event_Log.h"
#include "ui/events/Event_Search.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Cargo.h"
#include "ui/popups/Popup_Dice.h"

namespace tidebook {

namespace {

// Centres the view across the page; the left and forward buttons use the same margin, so their
// outer edges line up with the view's.
constexpr float kViewX = (Popup_Event::kWidth - Event_Base::kWidth) / 2;
constexpr float kViewY = 40.0f;
constexpr float kButtonY = Popup_Event::kHeight - 48 - layout::TouchTarget;
// Back stands alone on the left; the step forward (continue or confirm) always on the right.
constexpr float kLeftWidth = 300.0f;
constexpr float kForwardWidth = 360.0f;
constexpr float kForwardX = Popup_Event::kWidth - kViewX - kForwardWidth;
constexpr float kMiddleX = (Popup_Event::kWidth - kForwardWidth) / 2;

// Returns the same button, switched off. Each dimmed button lies exactly where its live twin does,
// and SetupButtons shows the one that fits.
Button& Dimmed(Button& button) {
  button.SetInteractable(false);
  return button;
}

// One view's place on the card; every view is laid out on the same rectangle and only the
// event's current one is shown.
template <typename View>
View* Place(GameObject& card, const std::string& name) {
  // The view is built hidden, since SetupView decides which one is seen. View::BuildView must add
  // its component to this node, or the lookup below has nothing to find.
  GameObject& node = ViewBuilder::Node(card, name, kViewX, kViewY, Event_Base::kWidth, Event_Base::kHeight);
  View::BuildView(node);
  node.SetActive(false);
  return node.GetComponent<View>();
}

// Compares addresses only and never looks inside the popup, so it can be asked about one that is
// already gone.
bool IsOpen(const Popup_Base* popup) {
  const auto& open = Popup_Base::list_popup();
  return std::find(open.begin(), open.end(), popup) != open.end();
}

}  // namespace

void Popup_Event::BuildView(GameObject& view) {
  Popup_Event& popup = view.AddComponent<Popup_Event>();
  GameObject& card = popup.BuildLogPage();
  popup.event_log = Place<Event_Log>(card, "Event_Log");
  popup.event_dice = Place<Event_Dice>(card, "Event_Dice");
  popup.event_battle = Place<Event_Battle>(card, "Event_Battle");
  popup.event_search = Place<Event_Search>(card, "Event_Search");

  popup.btn_Left = &ViewBuilder::LidButton(card, "Left", e_Language::Back, Button::Look::Parchment, kViewX,
                                           kButtonY, kLeftWidth, "return-arrow");
  popup.btn_Left->onClick = [&popup] { popup.OnClick_Left(); };
  popup.btn_Right = &ViewBuilder::LidButton(card, "Right", e_Language::Continue, Button::Look::Ink, kForwardX,
                                            kButtonY, kForwardWidth, "fast-forward-button");
  popup.btn_Right->onClick = [&popup] { popup.OnClick_Right(); };
  // Right, Decision and OK carry the same target name, because the button that leads on changes
  // with the event's state.
  popup.btn_Right->gameObject().AddComponent<TutorialTarget>("obj_tuto_event_next");
  popup.btn_Right_Dimmed = &Dimmed(ViewBuilder::LidButton(card, "RightDimmed", e_Language::Continue, Button::Look::Ink,
                                                          kForwardX, kButtonY, kForwardWidth,
                                                          "fast-forward-button"));
  popup.btn_Decision = &ViewBuilder::LidButton(card, "Decision", e_Language::Confirm, Button::Look::Ink, kForwardX,
                                               kButtonY, kForwardWidth, "check-mark");
  popup.btn_Decision->onClick = [&popup] { popup.OnClick_Decision(); };
  popup.btn_Decision->gameObject().AddComponent<TutorialTarget>("obj_tuto_event_next");
  popup.btn_Decision_Dimmed = &Dimmed(ViewBuilder::LidButton(card, "DecisionDimmed", e_Language::Confirm,
                                                             Button::Look::Ink, kForwardX, kButtonY,
                                                             kForwardWidth, "check-mark"));
  popup.btn_OK = &ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, kMiddleX, kButtonY,
                                         kForwardWidth);
  popup.btn_OK->onClick = [&popup] { popup.OnClick_OK(); };
  popup.btn_OK->gameObject().AddComponent<TutorialTarget>("obj_tuto_event_next");
}

void Popup_Event::Initialize() {
  DataController* controller = GameManager::I()->DataController();
  data_story = controller ? controller->cur_story() : nullptr;
  // Without a running story the event pointer is not set, and Refresh and PlayNodeSound do nothing
  // while it is null.
  if (!data_story) return;
  data_sail = &data_story->data_sail;
  data_event = &data_sail->cur_event;
  // Only an event that has not begun is started, so opening the popup again resumes it at the step
  // it had reached. This comes before Refresh, which reads the state.
  if (data_event->state == eEventState::None) InGameManager::I()->StartEvent();
  Refresh();
  PlayNodeSound();
}

// sound_played is only read here; once it is set, opening the popup again on the same event stays
// silent.
void Popup_Event::PlayNodeSound() {
  if (data_event && !data_event->sound_played && data_event->Get_EventView() == eEventView::Log) {
    InGameManager::I()->PlayEventSound(*data_event);
  }
}

// The order matters: SetupButtons reads choice_possibility, which SetupChoice has just worked out,
// and the views are handed this host with the choice fields already up to date.
void Popup_Event::Refresh() {
  if (!data_event) return;
  SetupChoice();
  SetupView();
  SetupButtons();
}

void Popup_Event::SetupChoice() {
  const EventCalculator::ChoiceCondition condition =
      EventCalculator::Calc_ChoiceCondition(data_event->Cur_Choice(), *data_story);
  choice_only_sailor = condition.is_only_sailor;
  choice_possibility = condition.is_possibility;
  // When the choice cannot be taken, the list of sailors is emptied but the index below still
  // points at someone. With sub_sailors holding only B, choice_sailors is empty and
  // choice_sailor_index is B's place in the crew. If the list looked at is empty, the index is -1.
  choice_sailors = choice_possibility ? condition.sailors : std::vector<d_Sailor*>{};
  const std::vector<d_Sailor*>& first = choice_possibility ? condition.sailors : condition.sub_sailors;
  choice_sailor_index = first.empty() ? -1 : data_sail->Get_SailorIndex(first.front()->uid);
}

void Popup_Event::SetupView() {
  // A view need not set all four handlers, so the old ones are cleared first; otherwise a button
  // could still run the step of the view shown before.
  on_click_left_handler = {};
  on_click_right_handler = {};
  on_click_decision_handler = {};
  on_click_ok_handler = {};
  const eEventView shown = data_event->Get_EventView();
  event_log->gameObject().SetActive(shown == eEventView::Log);
  event_dice->gameObject().SetActive(shown == eEventView::Dice);
  event_battle->gameObject().SetActive(shown == eEventView::Battle);
  event_search->gameObject().SetActive(shown == eEventView::Search);
  switch (shown) {
    case eEventView::Log: event_log->Initialize(*this, *data_event); break;
    case eEventView::Dice: event_dice->Initialize(*this, *data_event); break;
    case eEventView::Battle: event_battle->Initialize(*this, *data_event); break;
    case eEventView::Search: event_search->Initialize(*this, *data_event); break;
  }
}

Routine Popup_Event::Play_Dice(DiceRoll roll) {
  auto* dice = UIManager::I()->Show_Popup<Popup_Dice>(eUI_Popup::Popup_Dice);
  // If the popup cannot be shown the roll is skipped and the routine ends at once, so the waiting
  // view goes on without the animation.
  if (!dice) co_return;
  dice->Play(roll.dice, roll.reroll, roll.morale_level, roll.morale, roll.all_dice, roll.passive);
  // Closing every popup (a page change) takes the dice away too; the roll then simply ends.
  co_await WaitUntil{[dice] { return !IsOpen(dice) || dice->Is_Finish; }};
  // The wait ends either because the die is done or because the popup has gone, so it is checked
  // again before closing. In the wait itself IsOpen also comes first, which keeps Is_Finish from
  // being read on a popup that no longer exists.
  if (IsOpen(dice)) dice->OnClose();
}

void Popup_Event::Show_FullCargo() {
  if (auto* cargo = UIManager::I()->Show_Popup<Popup_Cargo>(eUI_Popup::Popup_Cargo)) cargo->Initialize_Full();
}

void Popup_Event::SetupButtons() {
  const eEventState s = data_event->state;
  // A choice with a type leads on through Right, one without a type is settled by Decision.
  const bool typed = data_event->Cur_ChoiceType() != e_ChoiceType::None;
  const bool chosen = data_event->select_choice_index >= 0;
  // Whether the chosen choice can be taken is the rules' answer.
  const bool c = s == eEventState::LogSecond ? static_cast<bool>(EventChecks::ConfirmEventChoice(*data_story))
                                             : choice_possibility;
  const bool failed = data_sail->is_failure;
  const bool log_second = s == eEventState::LogSecond;
  const bool choosing_sailor = s == eEventState::ChoiceSailor;
  const bool sailor_chosen = data_event->select_sailor_index >= 0;
  btn_Left->gameObject().SetActive(choosing_sailor);
  // Right leads on after a reward that was not a failure, after a result, and from a typed choice
  // that can be taken. The same typed choice shows the dimmed twin when c is false.
  btn_Right->gameObject().SetActive((s == eEventState::LogReward && !failed) || s == eEventState::Result ||
                                    (log_second && typed && c));
  btn_Right_Dimmed->gameObject().SetActive(log_second && typed && !c);
  // Decision replaces Right when the voyage has failed, and also serves a log step that has no
  // choices at all. In LogSecond with choices listed, none picked and no type, no button is shown,
  // so the player has to pick first.
  btn_Decision->gameObject().SetActive((s == eEventState::LogReward && failed) ||
                                       (log_second && chosen && !typed && c) ||
                                       (log_second && data_event->list_choice.empty()) ||
                                       (choosing_sailor && sailor_chosen));
  // For example, in LogSecond with an untyped choice picked that cannot be taken, only this button
  // shows. In ChoiceSailor it stands in until a sailor is picked.
  btn_Decision_Dimmed->gameObject().SetActive((choosing_sailor && !sailor_chosen) ||
                                              (log_second && chosen && !typed && !c));
  btn_OK->gameObject().SetActive(s == eEventState::Delay || s == eEventState::End);
}

void Popup_Event::ReportTutorial() {
  static constexpr eTutorial kSteps[] = {eTutorial::Tuto6_3, eTutorial::Tuto6_6, eTutorial::Tuto6_8,
                                         eTutorial::Tuto6_9, eTutorial::Tuto6_10};
  if (!data_story) return;
  for (eTutorial step : kSteps) {
    // At most one step is reported per tap. NextTutorial may move the state on to a later entry of
    // the list, and without the return the loop would then report that one as well.
    if (data_story->tutorial_state == step) {
      InGameManager::I()->NextTutorial(step);
      return;
    }
  }
}

// The handler runs first because it may change the event; Refresh then draws the new state, and
// the sound is judged by the view that is now shown. Going back reports no tutorial step.
void Popup_Event::OnClick_Left() {
  if (on_click_left_handler) on_click_left_handler();
  Refresh();
  PlayNodeSound();
}

void Popup_Event::OnClick_Right() {
  if (on_click_right_handler) on_click_right_handler();
  Refresh();
  PlayNodeSound();
  ReportTutorial();
}

void Popup_Event::OnClick_Decision() {
  if (on_click_decision_handler) on_click_decision_handler();
  Refresh();
  PlayNodeSound();
  ReportTutorial();
}

// There is no Refresh here, since the popup closes; OnClose redraws the page behind it instead.
void Popup_Event::OnClick_OK() {
  if (on_click_ok_handler) on_click_ok_handler();
  OnClose();
  ReportTutorial();
}

void Popup_Event::OnClose() {
  // Closing can be asked for more than once, and a second call must not refresh the page or run
  // the base's closing again.
  if (IsClosing()) return;
  if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
  Popup_Base::OnClose();
}

}  // namespace tidebook
