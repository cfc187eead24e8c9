#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "records/d_Base.h"
#include "records/d_Battle.h"
#include "records/d_Dice.h"
#include "records/d_Log.h"
#include "records/d_SailCapture.h"
#include "records/d_Search.h"
#include "records/eEventState.h"
#include "records/eEventView.h"
#include "tables/e_ChoiceType.h"

namespace tidebook {

class l_Event;
class l_EventChoice;
class l_EventNode;
class l_EventPool;

// One event of a voyage: where it stands in its graph of nodes, the check in progress, and the
// lines it has written. A default event is empty (tid -1).
class d_Event : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tid", self.tid);
    visit("cur_nid", self.cur_nid);
    visit("next_nid", self.next_nid);
    visit("show_log_line", self.show_log_line);
    visit("select_choice_index", self.select_choice_index);
    visit("select_sailor_index", self.select_sailor_index);
    visit("revolt_sailor_index", self.revolt_sailor_index);
    visit("is_delay", self.is_delay);
    visit("is_success", self.is_success);
    visit("sound_played", self.sound_played);
    visit("state", self.state);
    visit("data_dice", self.data_dice);
    visit("data_search", self.data_search);
    visit("data_battle", self.data_battle);
    visit("data_capture", self.data_capture);
    visit("list_default_log", self.list_default_log);
    visit("list_result_log", self.list_result_log);
  }

  std::int32_t tid = -1;
  std::int32_t cur_nid = -1;
  std::int32_t next_nid = -1;
  std::int32_t show_log_line = 0;
  std::int32_t select_choice_index = -1;
  std::int32_t select_sailor_index = -1;
  std::int32_t revolt_sailor_index = -1;
  bool is_delay = false;
  bool is_success = false;
  bool sound_played = false;
  eEventState state = eEventState::None;
  // The check in progress, none otherwise (stored as null).
  std::optional<d_Dice> data_dice;
  std::optional<d_Search> data_search;
  std::optional<d_Battle> data_battle;
  d_SailCapture data_capture;
  std::vector<d_Log> list_default_log;
  std::vector<d_Log> list_result_log;
  // Found again after loading by tid, cur_nid, next_nid and the node's choice ids; not stored.
  const l_Event* t_event = nullptr;
  const l_EventNode* cur_node_t = nullptr;
  const l_EventNode* next_node_t = nullptr;
  std::vector<const l_EventChoice*> list_choice;

  // Starts the pool row's event at its start node.
  void Initialize(const l_EventPool& pool_row);
  // Moves to the node set by Set_NextNode and forgets the last choice and its check.
  void NextNode();
  void Set_NextNode(const l_EventNode& node);
  // The current node's choices 1 to 3 in order; an id of 0 is no choice.
  void setup_choice();

  // None is nothing to add; the list forms leave out their empty entries.
  void Add_DefaultLog(const std::optional<d_Log>& log);
  void Add_DefaultLog(std::span<const std::optional<d_Log>> logs);
  void Add_DefaultLog(std::span<const d_Log> logs);
  void Add_ResultLog(const std::optional<d_Log>& log);
  void Add_ResultLog(std::span<const std::optional<d_Log>> logs);
  void Add_ResultLog(std::span<const d_Log> logs);

  eEventView Get_EventView() const;
  // The chosen choice; nullptr before one is chosen.
  const l_EventChoice* Cur_Choice() const;
  // None before a choice is chosen.
  e_ChoiceType Cur_ChoiceType() const;
  bool Is_Empty() const { return tid < 0; }
  bool Is_Ongoing() const { return state != eEventState::None && state != eEventState::End; }
  bool Is_Finish() const { return state == eEventState::End; }

  void SaveSetting() override;
  void LoadSetting() override;

  bool operator==(const d_Event&) const = default;
};

}  // namespace tidebook
