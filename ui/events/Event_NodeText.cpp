/*
 * Shows the event popup's current step as plain text with up to three choice buttons and four
 * sailor buttons. BuildView makes the texts and buttons once; Initialize then ties them to a
 * popup, installs that popup's left, right and decision handlers, and fills in what the event's
 * state calls for. Taps go to InGameManager, and the choice and sailor buttons then ask the popup
 * to refresh, so what is on show comes from the event and not from a copy kept here. Confirming a
 * sailor also runs the whole check to its end through SettleCheck.
 */
#include "ui/events/Event_NodeText.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Sail.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Event.h"

namespace tidebook {

namespace {

constexpr float kRowHeight = layout::TouchTarget;
constexpr float kRowGap = 16.0f;
// A duel or a search that never ends would hang the popup; no table needs more turns.
constexpr int kMostTurns = 500;

// Relies on the child TextButton names "Label"; a button made any other way may have no such
// child, and nothing here checks for that.
Label& Caption(Button& button) { return *button.gameObject().FindChild("Label")->GetComponent<Label>(); }

// A button whose caption comes from the event's tables rather than a fixed text.
Button& TextButton(GameObject& parent, const std::string& name, float x, float y, float w) {
  GameObject& node = ViewBuilder::Node(parent, name, x, y, w, kRowHeight);
  Button& button = node.AddComponent<Button>(Button::Look::Parchment);
  TextStyle style = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, button.ContentColor());
  style.vertical_align = TextVerticalAlign::Middle;
  style.wrap = false;
  style.shrink_to_fit = true;
  ViewBuilder::Text(node, "Label", "", style, 20, 0, w - 40, kRowHeight - 6);
  return button;
}

}  // namespace

// The three rows are measured from the bottom: rows_y adds one gap back, so the last row ends
// exactly at h, and the log stops 24 above the first row (8 plus that gap of 16).
Event_NodeText& Event_NodeText::BuildView(GameObject& parent, float w, float h) {
  GameObject& view = ViewBuilder::Node(parent, "NodeText", 0, 0, w, h);
  Event_NodeText& text = view.AddComponent<Event_NodeText>();
  text.width_ = w;
  TextStyle body = ViewBuilder::Style(type_size::Body);
  body.shrink_to_fit = true;
  const float rows_height = kChoices * (kRowHeight + kRowGap);
  text.text_log = &ViewBuilder::Text(view, "Log", "", body, 0, 0, w, h - rows_height - 8);
  const float rows_y = h - rows_height + kRowGap;
  for (int i = 0; i < kChoices; ++i) {
    Button& button = TextButton(view, "Choice" + std::to_string(i + 1), 0, rows_y + i * (kRowHeight + kRowGap), w);
    // Takes i by value because the loop moves on, and reads popup_ only when tapped, so Initialize
    // must have run before the button can be used.
    button.onClick = [&text, i] {
      InGameManager::I()->SelectEventChoice(i);
      text.popup_->Refresh();
    };
    text.choice_buttons[i] = &button;
  }
  // Four buttons share the width with three gaps between them: for w = 1000 each is (1000 - 48) /
  // 4 = 238 wide, and the fourth runs from 762 to 1000.
  const float sailor_width = (w - (kSailors - 1) * kRowGap) / kSailors;
  for (int i = 0; i < kSailors; ++i) {
    // The sailors sit in the third choice's row. The two never overlap on screen, since choices
    // need the state LogSecond and sailors need ChoiceSailor.
    Button& button = TextButton(view, "Sailor" + std::to_string(i + 1), i * (sailor_width + kRowGap),
                                rows_y + 2 * (kRowHeight + kRowGap), sailor_width);
    text.sailor_buttons[i] = &button;
  }
  return text;
}

void Event_NodeText::Initialize(Popup_Event& popup) {
  popup_ = &popup;
  // The right and decision handlers keep a reference to this event and read its state at the
  // click, so the event has to outlive them.
  d_Event& event = *popup.data_event;
  popup.on_click_left_handler = [] { InGameManager::I()->LogSecondEventNode(); };
  popup.on_click_right_handler = [&event] {
    if (event.state == eEventState::LogReward) InGameManager::I()->LogSecondEventNode();
    else if (event.state == eEventState::Result) InGameManager::I()->NextEventNode();
    else if (event.state == eEventState::LogSecond) InGameManager::I()->ConfirmEventChoice();
  };
  // The sailor must be confirmed before the check is settled. LogSecond confirms a choice only if
  // there is one; with an empty list it ends the event, as the remaining states do.
  popup.on_click_decision_handler = [this, &event] {
    if (event.state == eEventState::ChoiceSailor) {
      InGameManager::I()->ConfirmSelectSailor();
      SettleCheck();
    } else if (event.state == eEventState::LogSecond && !event.list_choice.empty()) {
      InGameManager::I()->ConfirmEventChoice();
    } else {
      InGameManager::I()->EndEvent();
    }
  };
  ShowLines();
  ShowChoices();
  ShowSailors();
}

void Event_NodeText::ShowLines() {
  const d_Event& event = *popup_->data_event;
  std::string lines;
  // A negative start counts as 0, and a start past the end leaves the text empty.
  const std::size_t from = static_cast<std::size_t>(std::max(0, event.show_log_line));
  for (std::size_t i = from; i < event.list_default_log.size(); ++i) {
    const d_Log& log = event.list_default_log[i];
    if (log.Type != eLogType::Text || log.l_id <= 0) continue;
    if (!lines.empty()) lines += "\n\n";
    lines += l_Language::GetLanguage(log.l_id);
  }
  text_log->SetText(lines);
}

void Event_NodeText::ShowChoices() {
  const d_Event& event = *popup_->data_event;
  const bool choosing = event.state == eEventState::LogSecond;
  for (int i = 0; i < kChoices; ++i) {
    // With two choices the first two buttons show and the third is hidden; entries past the third
    // get no button.
    const bool shown = choosing && i < static_cast<int>(event.list_choice.size());
    Button& button = *choice_buttons[i];
    button.gameObject().SetActive(shown);
    if (!shown) continue;
    button.look = i == event.select_choice_index ? Button::Look::Brass : Button::Look::Parchment;
    Caption(button).SetText(l_Language::GetLanguage(event.list_choice[i]->ChoiceTitleLID()));
  }
}

void Event_NodeText::ShowSailors() {
  const d_Event& event = *popup_->data_event;
  const bool choosing = event.state == eEventState::ChoiceSailor;
  const std::vector<d_Sailor*>& sailors = popup_->choice_sailors;
  for (int i = 0; i < kSailors; ++i) {
    const bool shown = choosing && i < static_cast<int>(sailors.size());
    Button& button = *sailor_buttons[i];
    button.gameObject().SetActive(shown);
    if (!shown) continue;
    // The selection is kept as the sailor's index in the sail, which can differ from the place in
    // this row, so it is looked up by uid.
    const std::int32_t index = popup_->data_sail->Get_SailorIndex(sailors[i]->uid);
    button.look = index == event.select_sailor_index ? Button::Look::Brass : Button::Look::Parchment;
    Caption(button).SetText(sailors[i]->name);
    // Set on each showing, because the same button may stand for another sailor next time.
    button.onClick = [this, index] {
      InGameManager::I()->SelectEventSailor(index);
      popup_->Refresh();
    };
  }
}

// Plays the check without further input, rereading the event before each turn. A duel attacks
// until it is finished, its data is gone or the cap is reached, and is then ended in each case.
// Choice types not named here are played as a search, which tries places 0, 1, 2 and so on while
// the state stays Ongoing.
void Event_NodeText::SettleCheck() {
  const d_Event& event = *popup_->data_event;
  InGameManager& game = *InGameManager::I();
  switch (event.Cur_ChoiceType()) {
    case e_ChoiceType::Dice:
      game.StartEventDice();
      break;
    case e_ChoiceType::Duel:
    case e_ChoiceType::RevoltDuel:
      game.StartEventBattle();
      for (int turn = 0; turn < kMostTurns && event.data_battle && !event.data_battle->Is_Finished(); ++turn) {
        game.ActionEventBattle(eBattleBehavior::Attack);
      }
      game.EndEventBattle();
      break;
    default:
      game.StartEventSearch();
      for (int card = 0; card < kMostTurns && event.state == eEventState::Ongoing; ++card) {
        game.ActionEventSearch(card);
      }
      break;
  }
}

}  // namespace tidebook
