#pragma once

#include <cstdint>
#include <vector>

#include "tables/e_ConditionType.h"
#include "tables/e_EventResultTargetType.h"
#include "tables/e_ResultType.h"

namespace tidebook {

class d_Event;
class d_Sail;
class d_Sailor;
class d_Ship;
class d_Story;
class d_Wallet;
class l_EventChoice;
class l_EventNode;
class l_ResultType;

// The rules of an event's graph: whether a choice can be taken and by whom, which node follows
// a check, and what a node's results do to the wallet, the ship, the pets and the crew, with the
// log lines and capture totals they leave.
class EventCalculator {
 public:
  struct ChoiceCondition {
    bool is_only_sailor = false;  // both conditions are met by individual sailors
    bool is_possibility = false;
    std::vector<d_Sailor*> sailors;      // who may take the check, in crew order
    std::vector<d_Sailor*> sub_sailors;  // when nobody meets both sailor conditions: who meets either
  };
  struct SingleCondition {
    bool is_possibility = false;
    std::vector<d_Sailor*> sailors;  // the free crew members who meet it, for a sailor condition
  };

  // The day's event, drawn from the chapter's pools by their weights now, with its capture taken.
  // A day on which every weight is 0 is a quiet day: an empty event that is already finished,
  // so the day goes straight to its end.
  static d_Event Calc_SailEvent(const d_Story& story, d_Sail& voyage, const d_Ship& ship);

  // Nothing is possible without a choice.
  static ChoiceCondition Calc_ChoiceCondition(const l_EventChoice* choice, d_Story& story);
  static SingleCondition Calc_ChoiceCondition_2(e_ConditionType type, std::int32_t value, d_Story& story);

  // The node that follows the check, a hidden one by chance; nullptr when the id names no row.
  // A failure without a failure node goes the success way.
  static const l_EventNode* Calc_NextEventNode(bool success, std::int32_t luck, const l_EventChoice& choice);
  // The percent chance of a hidden node: hide + floor(luck × ratio × 0.01), within 0 .. 100.
  static std::int32_t Calc_HiddenNodeRate(std::int32_t hide, std::int32_t luck, std::int32_t luck_ratio);

  // Pays the results of the current event's current node. Who receives a crew result is fixed by
  // who was free when the node's results began, so a sailor lost by one result still receives
  // the later ones.
  static void Calc_EventNodeReward(d_Story& story, d_Sail& voyage, d_Wallet& wallet, d_Ship& ship);
  static void calc_event_reward(const l_ResultType& row, d_Story& story, d_Sail& voyage, d_Wallet& wallet,
                                d_Ship& ship);
  static void calc_event_reward_wallet(e_ResultType type, std::int32_t value, d_Story& story, d_Sail& voyage,
                                       d_Wallet& wallet);
  // Nothing happens to a ship that has sunk already.
  static void calc_event_reward_ship(e_ResultType type, std::int32_t value, d_Story& story, d_Sail& voyage,
                                     d_Ship& ship);
  static void calc_event_reward_pet(e_ResultType type, std::int32_t value, d_Story& story);
  static void calc_event_reward_effect(const l_ResultType& row, e_EventResultTargetType target, d_Story& story,
                                       d_Sail& voyage, d_Ship& ship);

 private:
  static void calc_event_reward_sailor(const l_ResultType& row, std::int32_t index, d_Story& story, d_Sail& voyage);
  static std::vector<std::int32_t> calc_event_reward_targets(e_EventResultTargetType target, const d_Sail& voyage);
};

}  // namespace tidebook
