// The day's event, step by step: texts, choices, the sailor for a check, dice, duels, searches
// and the nodes they lead to.
#include <algorithm>
#include <string>

#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "rules/commands/EventChecks.h"
#include "tables/TableError.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"

namespace tidebook {

namespace {

// The choice's line in its table, for a data error (the choice handed round may be a copy).
std::size_t ChoiceLine(const l_EventChoice& choice) {
  const std::int32_t id = choice.ID();
  const l_EventChoice* row = l_EventChoice::FindByKey(id);
  return row ? l_EventChoice::LineOf(*row) : 0;
}

// Marks the current end of the log as the first line to show, so it must be called before the new
// lines are added. With 3 lines logged the mark becomes 3, the index of the next line.
void ShowFromHere(d_Event& event) { event.show_log_line = static_cast<std::int32_t>(event.list_default_log.size()); }

}  // namespace

// The common end of entering a node, from StartEvent and EnterNextNode. The order matters: rewards
// can change crew and ship, so buffs and the failure check follow them, and the summary test reads
// is_failure after CheckSailFailure may have set it. Callers must have a voyage with a ready ship,
// as Cur_Ship() is used without a test. It also saves, so those callers do not.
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

CommandCheck DataController::StartEvent() {
  const CommandCheck check = EventChecks::StartEvent(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  event->state = eEventState::LogReward;
  ShowFromHere(*event);
  event->Add_DefaultLog(d_Log::Create_Text(event->cur_node_t->TextLog1LID()));
  EnterNodeResults();
  return check;
}

CommandCheck DataController::LogSecondEventNode() {
  const CommandCheck check = EventChecks::LogSecondEventNode(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  // From the choices themselves, or back from picking a sailor (the check views' left button),
  // the player only returns to the choices.
  if (event->state == eEventState::LogReward) {
    ShowFromHere(*event);
    event->Add_DefaultLog(d_Log::Create_Text(event->cur_node_t->TextLog2LID()));
  }
  event->state = eEventState::LogSecond;
  // Both indexes go back to -1 together, since the revolting sailor was picked for the choice now
  // being dropped.
  event->select_choice_index = -1;
  event->revolt_sailor_index = -1;
  Save_Story();
  return check;
}

// Only marks the choice and does not save; ConfirmEventChoice writes it to the file. The check has
// to keep the index inside list_choice, which is read here without a range test.
CommandCheck DataController::SelectEventChoice(std::int32_t choice_index) {
  const CommandCheck check = EventChecks::SelectEventChoice(Story(), choice_index);
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  event->select_choice_index = choice_index;
  const l_EventChoice& choice = *event->list_choice[static_cast<std::size_t>(choice_index)];
  // Worked out anew on every selection: moving from a revolt duel to another kind of choice sets
  // -1, so no earlier rebel stays behind.
  event->revolt_sailor_index = choice.ChoiceType() == e_ChoiceType::RevoltDuel
                                   ? DataCalculator::Calc_RevoltSailor(choice, Voyage()->list_sailor)
                                   : -1;
  return check;
}

CommandCheck DataController::ConfirmEventChoice() {
  const CommandCheck check = EventChecks::ConfirmEventChoice(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  const e_ChoiceType type = event->Cur_ChoiceType();
  // A plain choice has nothing to decide, so it counts as a success. The state must still be
  // LogSecond when ReservationEventNode is called, because that is how it recognises a plain
  // choice.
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
  return check;
}

CommandCheck DataController::SelectEventSailor(std::int32_t sailor_index) {
  const CommandCheck check = EventChecks::SelectEventSailor(Story(), sailor_index);
  if (!check) return check;
  d_Sail& voyage = *Voyage();
  d_Sailor& sailor = *voyage.list_sailor[static_cast<std::size_t>(sailor_index)];
  // A sailor who refuses is flagged and the selection is cleared, but the command still answers as
  // allowed. Callers must look at select_sailor_index to learn whether somebody was picked.
  if (sailor.is_refuse) {
    sailor.is_refuse_enable = true;
    voyage.cur_event.select_sailor_index = -1;
    return check;
  }
  voyage.cur_event.select_sailor_index = sailor_index;
  return check;
}

CommandCheck DataController::ConfirmSelectSailor() {
  const CommandCheck check = EventChecks::ConfirmSelectSailor(Story());
  if (!check) return check;
  d_Event& event = Voyage()->cur_event;
  // Dice are settled in a single step by StartEventDice, so the event goes straight to Ongoing.
  // Duels and searches wait in Director until their start method has built the battle or the
  // cards.
  event.state = event.Cur_ChoiceType() == e_ChoiceType::Dice ? eEventState::Ongoing : eEventState::Director;
  Save_Story();
  return check;
}

// Shared end of dice, duel and search, called while the event is Ongoing. The outcome is stored
// first because ReservationEventNode picks the next node by it. A check does not enter that node
// yet, so Cur_Choice() still names the decided choice when its text is logged. The show mark is
// set just before the two lines are added, so the display starts with them.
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

CommandCheck DataController::StartEventDice() {
  const CommandCheck check = EventChecks::StartEventDice(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  const d_Sailor* sailor = Voyage()->select_sailor();
  const l_EventChoice& choice = *event->Cur_Choice();
  d_Dice dice;
  dice.Initialize(*VoyageShip(), *sailor, choice);
  event->data_dice = dice;
  // The total must beat the value, not just equal it: against 10, a total of 10 fails and 11
  // succeeds.
  const bool success = choice.ChoiceTypeValue() < dice.total_point;
  DecideCheck(success, d_Log::Create_Dice(choice, dice.total_point, success));
  return check;
}

CommandCheck DataController::StartEventBattle() {
  const CommandCheck check = EventChecks::StartEventBattle(Story());
  if (!check) return check;
  d_Sail& voyage = *Voyage();
  d_Event* event = &voyage.cur_event;
  const d_Sailor* fighter = voyage.select_sailor();
  const bool revolt = event->Cur_ChoiceType() == e_ChoiceType::RevoltDuel;
  const l_Enemy& enemy = DataCalculator::Calc_BattleEnemy(*event->Cur_Choice(), voyage.rebellion_sailor());
  event->state = eEventState::Ongoing;
  d_Battle battle;
  battle.Initialize(*fighter, enemy, revolt);
  // The enemy's points are set before the first save, so the player's first action meets a battle
  // that is already complete.
  DataCalculator::Calc_EnemyBattlePoint(battle);
  event->data_battle = battle;
  Save_Story();
  return check;
}

CommandCheck DataController::ActionEventBattle(eBattleBehavior behaviour) {
  const CommandCheck check = EventChecks::ActionEventBattle(Story(), behaviour);
  if (!check) return check;
  d_Battle& battle = *Voyage()->cur_event.data_battle;
  DataCalculator::Calc_ActionBattle(behaviour, *Voyage()->select_sailor(), battle);
  // While the battle is in its reroll state the enemy keeps its points; otherwise they are worked
  // out again after the action.
  if (!battle.Is_Reroll()) DataCalculator::Calc_EnemyBattlePoint(battle);
  Save_Story();
  return check;
}

CommandCheck DataController::EndEventBattle() {
  const CommandCheck check = EventChecks::EndEventBattle(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  d_Sailor* fighter = Voyage()->select_sailor();
  // The duel is settled on the fighter before DecideCheck runs, so its effects are in the save
  // made there.
  const bool won = DataCalculator::Calc_EndBattle(*fighter, *event->data_battle);
  DecideCheck(won,
              d_Log::Create_Battle(*event->Cur_Choice(), event->select_sailor_index, event->revolt_sailor_index, won));
  return check;
}

CommandCheck DataController::StartEventSearch() {
  const CommandCheck check = EventChecks::StartEventSearch(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  const d_Sailor* sailor = Voyage()->select_sailor();
  d_Search search;
  search.Initialize(*VoyageShip(), *sailor, *event->Cur_Choice());
  event->data_search = search;
  // Has to be set before the finish test, as EndEventSearch leads to ReservationEventNode, which
  // does nothing for a check that is not Ongoing.
  event->state = eEventState::Ongoing;
  // A search can be finished before a card is turned, and is then decided at once. That branch
  // saves through DecideCheck, so only the other one saves here.
  if (search.Is_Finish()) {
    EndEventSearch();
  } else {
    Save_Story();
  }
  return check;
}

CommandCheck DataController::ActionEventSearch(std::int32_t card_index) {
  const CommandCheck check = EventChecks::ActionEventSearch(Story(), card_index);
  if (!check) return check;
  d_Search& search = *Voyage()->cur_event.data_search;
  search.list_open.push_back(card_index);
  // Each turned card uses up one try, so 3 left become 2; the finish test must come after this.
  search.remain_count -= 1;
  if (search.Is_Finish()) {
    EndEventSearch();
  } else {
    Save_Story();
  }
  return check;
}

CommandCheck DataController::EndEventSearch() {
  const CommandCheck check = EventChecks::EndEventSearch(Story());
  if (!check) return check;
  d_Event* event = &Voyage()->cur_event;
  const bool found = event->data_search->Is_Win();
  // A search is logged with the same kind of line as a dice check, built from its point total.
  DecideCheck(found, d_Log::Create_Dice(*event->Cur_Choice(), event->data_search->total_point, found));
  return check;
}

void DataController::ReservationEventNode() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  d_Event& event = voyage->cur_event;
  const l_EventChoice* choice = event.Cur_Choice();
  // Reached from a confirmed plain choice or a decided check only.
  const bool plain_choice = event.state == eEventState::LogSecond && event.Cur_ChoiceType() == e_ChoiceType::None;
  // In other states the call returns silently. A successful reservation moves the state on, so
  // calling again for the same choice reserves nothing.
  if (!choice || (!plain_choice && event.state != eEventState::Ongoing)) return;
  // The crew's summed luck goes into the pick along with success or failure, so the outcome alone
  // need not settle the node.
  const l_EventNode* node =
      DataCalculator::Calc_NextEventNode(event.is_success, voyage->Get_SailorSumStat(e_EffectType::Luck), *choice);
  if (!node) {
    throw TableError(l_EventChoice::Source(), ChoiceLine(*choice),
                     "choice " + std::to_string(choice->ID()) + " leads to a node that l_EventNode does not hold");
  }
  event.Set_NextNode(*node);
  // Only an ending can be delayed: the last node is already reserved, but the event parks in Delay
  // instead of showing it. A delay flag on a choice leading to a middle node has no effect.
  if (choice->DelayResult() == 1 && node->Is_LastNode()) {
    event.is_delay = true;
    event.state = eEventState::Delay;
  } else if (choice->ChoiceType() == e_ChoiceType::None) {
    NextEventNode();
  } else {
    // After a check the reserved node stays in next_node_t until NextEventNode is called, which
    // leaves the check's lines on show.
    event.state = eEventState::Result;
  }
}

CommandCheck DataController::NextEventNode() {
  const CommandCheck check = EventChecks::NextEventNode(Story());
  if (check) EnterNextNode(Voyage()->cur_event);
  return check;
}

void DataController::EnterNextNode(d_Event& event) {
  if (!event.next_node_t) return;
  // Moves cur_node_t on, so it must precede the text lookup below, which would otherwise log the
  // old node's text again.
  event.NextNode();
  event.state = eEventState::LogReward;
  event.Add_DefaultLog(d_Log::Create_Text(event.cur_node_t->TextLog1LID()));
  AddVisitedNode();
  EnterNodeResults();
}

CommandCheck DataController::EndEvent() {
  const CommandCheck check = EventChecks::EndEvent(Story());
  if (!check) return check;
  d_Event& event = Voyage()->cur_event;
  event.state = eEventState::End;
  event.select_choice_index = -1;
  Save_Story();
  return check;
}

void DataController::NextEvent() {
  d_Sail* voyage = Voyage();
  // All three must hold: a voyage, a finished event and a parked one. Otherwise nothing moves and
  // nothing is written.
  if (!voyage || !voyage->cur_event.Is_Finish() || !voyage->next_event) return;
  voyage->NextEvent();
  Save_Story();
}

void DataController::PlayEventSound() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  // The flag is part of the saved event, so the sound still counts as played after a reload.
  voyage->cur_event.sound_played = true;
  Save_Story();
}

}  // namespace tidebook
