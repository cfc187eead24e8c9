// The day's event, step by step: texts, choices, the sailor for a check, dice, duels, searches
// and the nodes they lead to.
#include <algorithm>
#include <string>

#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "tables/TableError.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"

namespace tidebook {

namespace {

bool IsDuel(e_ChoiceType type) { return type == e_ChoiceType::Duel || type == e_ChoiceType::RevoltDuel; }

// The choice's line in its table, for a data error (the choice handed round may be a copy).
std::size_t ChoiceLine(const l_EventChoice& choice) {
  const std::int32_t id = choice.ID();
  const l_EventChoice* row = l_EventChoice::First([id](const l_EventChoice& each) { return each.ID() == id; });
  return row ? l_EventChoice::LineOf(*row) : 0;
}

void ShowFromHere(d_Event& event) { event.show_log_line = static_cast<std::int32_t>(event.list_default_log.size()); }

}  // namespace

d_Event* DataController::EventAt(eEventState state) const {
  d_Sail* voyage = Voyage();
  if (!voyage) return nullptr;
  d_Event& event = voyage->cur_event;
  if (event.Is_Empty() || !event.cur_node_t || event.state != state) return nullptr;
  return &event;
}

void DataController::EnterNodeResults() {
  d_Story& story = Story();
  d_Sail& voyage = story.data_sail;
  d_Ship& ship = *story.Cur_Ship();
  DataCalculator::Calc_EventNodeReward(story, voyage, story.data_wallet, ship);
  DataCalculator::Calc_SailorBuff(voyage, ship);
  CheckSailFailure();
  if (voyage.is_failure || voyage.cur_event.cur_node_t->Is_LastNode()) DataCalculator::Calc_ResultLog(voyage, ship);
  NotifyWallet();
  Save_Story();
}

void DataController::StartEvent() {
  d_Event* event = EventAt(eEventState::None);
  if (!event) return;
  event->state = eEventState::LogReward;
  ShowFromHere(*event);
  event->Add_DefaultLog(d_Log::Create_Text(event->cur_node_t->TextLog1LID()));
  EnterNodeResults();
}

void DataController::LogSecondEventNode() {
  d_Event* event = EventAt(eEventState::LogReward);
  if (event) {
    ShowFromHere(*event);
    event->Add_DefaultLog(d_Log::Create_Text(event->cur_node_t->TextLog2LID()));
  } else {
    // From the choices themselves, or back from picking a sailor (the check views' left
    // button): the player returns to the choices.
    event = EventAt(eEventState::LogSecond);
    if (!event) event = EventAt(eEventState::ChoiceSailor);
    if (!event) return;
  }
  event->state = eEventState::LogSecond;
  event->select_choice_index = -1;
  event->revolt_sailor_index = -1;
  Save_Story();
}

void DataController::SelectEventChoice(std::int32_t choice_index) {
  d_Event* event = EventAt(eEventState::LogSecond);
  if (!event || choice_index < 0 || static_cast<std::size_t>(choice_index) >= event->list_choice.size()) return;
  event->select_choice_index = choice_index;
  const l_EventChoice& choice = *event->list_choice[static_cast<std::size_t>(choice_index)];
  event->revolt_sailor_index = choice.ChoiceType() == e_ChoiceType::RevoltDuel
                                   ? DataCalculator::Calc_RevoltSailor(choice, Voyage()->list_sailor)
                                   : -1;
}

void DataController::ConfirmEventChoice() {
  d_Event* event = EventAt(eEventState::LogSecond);
  if (!event || !event->Cur_Choice()) return;
  const e_ChoiceType type = event->Cur_ChoiceType();
  if (type == e_ChoiceType::RevoltDuel && event->revolt_sailor_index < 0) return;  // nobody to revolt
  if (type == e_ChoiceType::None) {
    event->is_success = true;
    ReservationEventNode();
  } else {
    event->state = eEventState::ChoiceSailor;
    event->select_sailor_index = -1;
    if (type == e_ChoiceType::RevoltDuel) DataCalculator::Calc_SailorBuff_Revolt(*Voyage());
  }
  on_update_event_state.Notify();
  Save_Story();
}

void DataController::SelectEventSailor(std::int32_t sailor_index) {
  d_Event* event = EventAt(eEventState::ChoiceSailor);
  d_Sail* voyage = Voyage();
  if (!event || sailor_index < 0 || static_cast<std::size_t>(sailor_index) >= voyage->list_sailor.size()) return;
  d_Sailor& sailor = *voyage->list_sailor[static_cast<std::size_t>(sailor_index)];
  if (sailor.is_refuse) {
    sailor.is_refuse_enable = true;
    event->select_sailor_index = -1;
    return;
  }
  // Only a free crew member can take a check, and a rebel cannot fight his own revolt.
  if (!sailor.Is_Freedom() || sailor_index == event->revolt_sailor_index) return;
  event->select_sailor_index = sailor_index;
}

void DataController::ConfirmSelectSailor() {
  d_Event* event = EventAt(eEventState::ChoiceSailor);
  if (!event || !Voyage()->select_sailor()) return;
  event->state = event->Cur_ChoiceType() == e_ChoiceType::Dice ? eEventState::Ongoing : eEventState::Director;
  Save_Story();
}

void DataController::DecideCheck(bool success, const d_Log& result_line) {
  d_Event& event = Voyage()->cur_event;
  event.is_success = success;
  ReservationEventNode();
  ShowFromHere(event);
  event.Add_DefaultLog(d_Log::Create_Text(event.Cur_Choice()->ChoiceTextLogLID()));
  event.Add_DefaultLog(result_line);
  on_update_event_state.Notify();
  Save_Story();
}

void DataController::StartEventDice() {
  d_Event* event = EventAt(eEventState::Ongoing);
  if (!event || event->Cur_ChoiceType() != e_ChoiceType::Dice || event->data_dice) return;
  const d_Sailor* sailor = Voyage()->select_sailor();
  if (!sailor) return;
  const l_EventChoice& choice = *event->Cur_Choice();
  d_Dice dice;
  dice.Initialize(*VoyageShip(), *sailor, choice);
  event->data_dice = dice;
  const bool success = choice.ChoiceTypeValue() < dice.total_point;
  DecideCheck(success, d_Log::Create_Dice(choice, dice.total_point, success));
}

void DataController::StartEventBattle() {
  d_Event* event = EventAt(eEventState::Director);
  if (!event || !IsDuel(event->Cur_ChoiceType())) return;
  d_Sail& voyage = *Voyage();
  const d_Sailor* fighter = voyage.select_sailor();
  if (!fighter) return;
  const bool revolt = event->Cur_ChoiceType() == e_ChoiceType::RevoltDuel;
  const l_Enemy& enemy = DataCalculator::Calc_BattleEnemy(*event->Cur_Choice(), voyage.rebellion_sailor());
  event->state = eEventState::Ongoing;
  d_Battle battle;
  battle.Initialize(*fighter, enemy, revolt);
  DataCalculator::Calc_EnemyBattlePoint(battle);
  event->data_battle = battle;
  Save_Story();
}

void DataController::ActionEventBattle(eBattleBehavior behaviour) {
  d_Event* event = EventAt(eEventState::Ongoing);
  if (!event || !event->data_battle || event->data_battle->Is_Finished()) return;
  d_Battle& battle = *event->data_battle;
  if (behaviour == eBattleBehavior::None || (behaviour == eBattleBehavior::Skill && !battle.Enable_Skill())) return;
  const d_Sailor* fighter = Voyage()->select_sailor();
  if (!fighter) return;
  DataCalculator::Calc_ActionBattle(behaviour, *fighter, battle);
  if (!battle.Is_Reroll()) DataCalculator::Calc_EnemyBattlePoint(battle);
  Save_Story();
}

void DataController::EndEventBattle() {
  d_Event* event = EventAt(eEventState::Ongoing);
  if (!event || !event->data_battle || !event->data_battle->Is_Finished()) return;
  d_Sailor* fighter = Voyage()->select_sailor();
  if (!fighter) return;
  const bool won = DataCalculator::Calc_EndBattle(*fighter, *event->data_battle);
  DecideCheck(won,
              d_Log::Create_Battle(*event->Cur_Choice(), event->select_sailor_index, event->revolt_sailor_index, won));
}

void DataController::StartEventSearch() {
  d_Event* event = EventAt(eEventState::Director);
  if (!event || !event->Cur_Choice() || !event->Cur_Choice()->Is_Searching()) return;
  const d_Sailor* sailor = Voyage()->select_sailor();
  if (!sailor) return;
  d_Search search;
  search.Initialize(*VoyageShip(), *sailor, *event->Cur_Choice());
  event->data_search = search;
  event->state = eEventState::Ongoing;
  if (search.Is_Finish()) {
    EndEventSearch();
  } else {
    Save_Story();
  }
}

void DataController::ActionEventSearch(std::int32_t card_index) {
  d_Event* event = EventAt(eEventState::Ongoing);
  if (!event || !event->data_search || event->data_search->Is_Finish()) return;
  d_Search& search = *event->data_search;
  const bool turned = std::find(search.list_open.begin(), search.list_open.end(), card_index) != search.list_open.end();
  if (card_index < 0 || card_index >= search.total_card_count || turned) return;
  search.list_open.push_back(card_index);
  search.remain_count -= 1;
  if (search.Is_Finish()) {
    EndEventSearch();
  } else {
    Save_Story();
  }
}

void DataController::EndEventSearch() {
  d_Event* event = EventAt(eEventState::Ongoing);
  if (!event || !event->data_search || !event->data_search->Is_Finish()) return;
  const bool found = event->data_search->Is_Win();
  DecideCheck(found, d_Log::Create_Dice(*event->Cur_Choice(), event->data_search->total_point, found));
}

void DataController::ReservationEventNode() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  d_Event& event = voyage->cur_event;
  const l_EventChoice* choice = event.Cur_Choice();
  // Reached from a confirmed plain choice or a decided check only.
  const bool plain_choice = event.state == eEventState::LogSecond && event.Cur_ChoiceType() == e_ChoiceType::None;
  if (!choice || (!plain_choice && event.state != eEventState::Ongoing)) return;
  const l_EventNode* node =
      DataCalculator::Calc_NextEventNode(event.is_success, voyage->Get_SailorSumStat(e_EffectType::Luck), *choice);
  if (!node) {
    throw TableError(l_EventChoice::Source(), ChoiceLine(*choice),
                     "choice " + std::to_string(choice->ID()) + " leads to a node that l_EventNode does not hold");
  }
  event.Set_NextNode(*node);
  if (choice->DelayResult() == 1 && node->Is_LastNode()) {
    event.is_delay = true;
    event.state = eEventState::Delay;
  } else if (choice->ChoiceType() == e_ChoiceType::None) {
    NextEventNode();
  } else {
    event.state = eEventState::Result;
  }
}

void DataController::NextEventNode() {
  // A plain choice enters its node straight from the choice; a delayed one only at night.
  d_Event* event = EventAt(eEventState::Result);
  if (!event) event = EventAt(eEventState::LogSecond);
  if (event) EnterNextNode(*event);
}

void DataController::EnterNextNode(d_Event& event) {
  if (!event.next_node_t) return;
  event.NextNode();
  event.state = eEventState::LogReward;
  event.Add_DefaultLog(d_Log::Create_Text(event.cur_node_t->TextLog1LID()));
  AddVisitedNode();
  EnterNodeResults();
}

void DataController::EndEvent() {
  d_Event* event = EventAt(eEventState::LogReward);
  if (!event) event = EventAt(eEventState::LogSecond);
  // An event ends at a last node, or wherever the voyage ended under it.
  if (!event || (!event->cur_node_t->Is_LastNode() && !Voyage()->is_finish)) return;
  event->state = eEventState::End;
  event->select_choice_index = -1;
  Save_Story();
}

void DataController::NextEvent() {
  d_Sail* voyage = Voyage();
  if (!voyage || !voyage->cur_event.Is_Finish() || !voyage->next_event) return;
  voyage->NextEvent();
  Save_Story();
}

void DataController::PlayEventSound() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  voyage->cur_event.sound_played = true;
  Save_Story();
}

}  // namespace tidebook
