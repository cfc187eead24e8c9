/*
 * Walks an event through its graph of nodes. Initialize enters the start node; later Set_NextNode
 * names a target and NextNode moves there, clearing the last check and rebuilding the choices.
 * Each node is held as an id and a pointer that must change together, because only the id survives
 * saving. The selected choice is an index into list_choice, and through its type it also decides
 * which view is shown.
 */
#include "records/d_Event.h"

#include <stdexcept>
#include <string>

#include "records/RowRef.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"

namespace tidebook {

namespace {

const l_EventNode& FindNode(std::int32_t node_id) {
  return RowRef::ByKey<l_EventNode>("an event", node_id);
}

void Append(std::vector<d_Log>& lines, std::span<const std::optional<d_Log>> logs) {
  for (const auto& log : logs) {
    if (log) lines.push_back(*log);
  }
}

}  // namespace

void d_Event::Initialize(const l_EventPool& pool_row) {
  *this = d_Event{};
  const std::int32_t event_id = pool_row.EventID();
  t_event = &RowRef::ByKey<l_Event>("an event pool entry", event_id);
  tid = t_event->ID();
  cur_node_t = &FindNode(t_event->StartNode());
  cur_nid = cur_node_t->ID();
  setup_choice();
}

void d_Event::NextNode() {
  // Without a prior Set_NextNode this copies -1 and null, which leaves the event with no current
  // node and no choices.
  cur_nid = next_nid;
  cur_node_t = next_node_t;
  next_nid = -1;
  next_node_t = nullptr;
  is_success = false;
  sound_played = false;
  select_choice_index = -1;
  // The checks belong to the node being left. The logs, the state and the sailor indexes are kept.
  data_dice.reset();
  data_search.reset();
  data_battle.reset();
  setup_choice();
}

void d_Event::Set_NextNode(const l_EventNode& node) {
  next_node_t = &node;
  next_nid = node.ID();
}

void d_Event::setup_choice() {
  list_choice.clear();
  if (cur_node_t == nullptr) return;
  for (const std::int32_t choice_id :
       {cur_node_t->EventChoiceID1(), cur_node_t->EventChoiceID2(), cur_node_t->EventChoiceID3()}) {
    // Skipped ids leave no gap: choices 7, 0 and 9 become a list of two, where index 1 is choice
    // 9.
    if (choice_id == 0) continue;
    const l_EventChoice* choice = l_EventChoice::GetData(choice_id);
    if (choice == nullptr) {
      // Thrown rather than skipped, since a dropped choice would shift the indexes of those after
      // it.
      throw std::runtime_error("event node " + std::to_string(cur_nid) + " names choice " + std::to_string(choice_id) +
                               ", which l_EventChoice does not hold");
    }
    list_choice.push_back(choice);
  }
}

void d_Event::Add_DefaultLog(const std::optional<d_Log>& log) {
  if (log) list_default_log.push_back(*log);
}
void d_Event::Add_DefaultLog(std::span<const std::optional<d_Log>> logs) { Append(list_default_log, logs); }
void d_Event::Add_DefaultLog(std::span<const d_Log> logs) {
  // The span must not view list_default_log itself, as insert may move the elements it is reading
  // from.
  list_default_log.insert(list_default_log.end(), logs.begin(), logs.end());
}
void d_Event::Add_ResultLog(const std::optional<d_Log>& log) {
  if (log) list_result_log.push_back(*log);
}
void d_Event::Add_ResultLog(std::span<const std::optional<d_Log>> logs) { Append(list_result_log, logs); }
void d_Event::Add_ResultLog(std::span<const d_Log> logs) {
  list_result_log.insert(list_result_log.end(), logs.begin(), logs.end());
}

eEventView d_Event::Get_EventView() const {
  // The state is tested before the choice, so a dice or duel choice shows the log once its rewards
  // are being told.
  if (state == eEventState::LogReward || state == eEventState::LogSecond || state == eEventState::End) {
    return eEventView::Log;
  }
  switch (Cur_ChoiceType()) {
    case e_ChoiceType::Dice:
      return eEventView::Dice;
    case e_ChoiceType::Duel:
    case e_ChoiceType::RevoltDuel:
      return eEventView::Battle;
    case e_ChoiceType::Searching:
    case e_ChoiceType::SearchingSea:
    case e_ChoiceType::SearchingJungle:
      return eEventView::Search;
    default:
      return eEventView::Log;
  }
}

const l_EventChoice* d_Event::Cur_Choice() const {
  // The negative test comes first; cast to size_t, -1 would become a huge number.
  if (select_choice_index < 0 || static_cast<std::size_t>(select_choice_index) >= list_choice.size()) return nullptr;
  return list_choice[static_cast<std::size_t>(select_choice_index)];
}

e_ChoiceType d_Event::Cur_ChoiceType() const {
  const l_EventChoice* choice = Cur_Choice();
  return choice != nullptr ? choice->ChoiceType() : e_ChoiceType::None;
}

void d_Event::SaveSetting() {
  if (data_dice) data_dice->SaveSetting();
  if (data_search) data_search->SaveSetting();
  if (data_battle) data_battle->SaveSetting();
  // Not optional like the three checks above, so it is prepared each time.
  data_capture.SaveSetting();
  for (d_Log& log : list_default_log) log.SaveSetting();
  for (d_Log& log : list_result_log) log.SaveSetting();
}

void d_Event::LoadSetting() {
  if (data_dice) data_dice->LoadSetting();
  if (data_search) data_search->LoadSetting();
  if (data_battle) data_battle->LoadSetting();
  data_capture.LoadSetting();
  for (d_Log& log : list_default_log) log.LoadSetting();
  for (d_Log& log : list_result_log) log.LoadSetting();
  // Cleared first so that an id of -1 leaves a null pointer instead of a row from before the load.
  t_event = nullptr;
  cur_node_t = nullptr;
  next_node_t = nullptr;
  if (tid >= 0) {
    t_event = &RowRef::ByKey<l_Event>("an event", tid);
  }
  if (cur_nid >= 0) cur_node_t = &FindNode(cur_nid);
  if (next_nid >= 0) next_node_t = &FindNode(next_nid);
  // Runs last because it reads the choice ids from cur_node_t; select_choice_index then points
  // into the rebuilt list.
  setup_choice();
}

}  // namespace tidebook
