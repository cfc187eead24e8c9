/*
 * Shows a dice check: the crew cards, the target number, and a bottom row holding either the
 * waiting icons or the outcome with its total. BuildView creates the widgets, and Initialize then
 * sets them from the event's state. When that state is Ongoing, Initialize also has the game make
 * the roll and starts play_roll, which animates the dice held in data_dice and then refreshes the
 * popup. The two share is_rolling, so a repeated Initialize does not start a second roll.
 */
#include "ui/events/Event_Dice.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "tables/l_EventChoice.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_EventSailor.h"

namespace tidebook {

namespace {

// The target and total boxes are 120 high, so from here they end exactly on the view's bottom
// edge.
constexpr float kPanelY = Event_Base::kHeight - 120.0f;
// The outcome leaves the right of the row to the target and the total.
constexpr float kOutcomeWidth = 440.0f;

}  // namespace

void Event_Dice::BuildView(GameObject& view) {
  view.transform().size = {kWidth, kHeight};
  Event_Dice& dice = view.AddComponent<Event_Dice>();
  dice.BuildHeader(view);
  dice.BuildCrewCards(view, kCrewX, kCrewY);
  GameObject& target = ViewBuilder::Node(view, "Target", kWidth - 200, kPanelY, 200, 120);
  target.AddComponent<Panel>(Panel::Look::Inset);
  TextStyle number = ViewBuilder::Style(type_size::Title, FontFace::GothicBold, TextAlign::Center);
  number.vertical_align = TextVerticalAlign::Middle;
  number.wrap = false;
  dice.text_target = &ViewBuilder::Text(target, "Value", "", number, 0, 0, 200, 120);
  dice.obj_default = &ViewBuilder::Icon(view, "Default", "rolling-dices", palette::FadedInk, 0, kPanelY, 110).gameObject();
  dice.obj_win = &ViewBuilder::Outcome(view, "Win", e_Language::Success, true, TextAlign::Left, 0, kPanelY, kOutcomeWidth, 110)
                      .gameObject();
  dice.obj_lose = &ViewBuilder::Outcome(view, "Lose", e_Language::Failure, false, TextAlign::Left, 0, kPanelY, kOutcomeWidth, 110)
                       .gameObject();
  // This icon and the total share one spot: the icon spans kWidth - 360 to kWidth - 260, inside
  // the total's kWidth - 380 to kWidth - 220. Initialize must therefore show just one of them.
  dice.obj_dice_icon = &ViewBuilder::Icon(view, "Dice", "dice-six-faces-six", palette::Ink, kWidth - 360, kPanelY + 10, 100)
                            .gameObject();
  dice.text_total = &ViewBuilder::Text(view, "Total", "", number, kWidth - 380, kPanelY, 160, 120);
}

void Event_Dice::Initialize(EventViewHost& host, d_Event& event) {
  Bind(host, event);
  BindCheckButtons();
  ShowHeader();
  const bool result = event.state == eEventState::Result;
  text_target->SetText(t_choice ? std::to_string(t_choice->ChoiceTypeValue()) : "");
  obj_default->SetActive(!result);
  obj_win->SetActive(result && event.is_success);
  obj_lose->SetActive(result && !event.is_success);
  obj_dice_icon->SetActive(!result);
  text_total->gameObject().SetActive(result);
  if (result && event.data_dice) text_total->SetText(std::to_string(event.data_dice->total_point));
  ShowCrewCards(event.state != eEventState::ChoiceSailor, t_choice ? t_choice->ChoiceTypeStat1() : e_EffectType::None,
                t_choice ? t_choice->ChoiceTypeStat2() : e_EffectType::None);
  if (event.state == eEventState::Ongoing && !is_rolling) {
    // Set before the calls below, so an Initialize reached while they run already finds the roll
    // under way.
    is_rolling = true;
    InGameManager::I()->StartEventDice();
    StartRoutine(play_roll());
  }
}

Routine Event_Dice::play_roll() {
  const d_Sailor* sailor = Story().data_sail.select_sailor();
  DiceRoll roll;
  if (data_event->data_dice) {
    roll.dice = data_event->data_dice->dice_point;
    roll.morale = data_event->data_dice->morale_point;
    roll.all_dice = data_event->data_dice->all_dice_point;
  }
  roll.morale_level = sailor ? sailor->GetMoraleLevel() : 0;
  // The roll is copied from data_dice before this wait. Success is read after it, so the sailor's
  // reaction comes once the dice have been shown.
  co_await popup->Play_Dice(roll);
  if (Item_EventSailor* card = SelectedCard()) {
    card->ShowDialogue(data_event->is_success ? e_DialogueTrigerType::DiceWin : e_DialogueTrigerType::DiceLose);
  }
  // Cleared before the refresh, so the guard no longer blocks a later roll.
  is_rolling = false;
  popup->Refresh();
}

}  // namespace tidebook
