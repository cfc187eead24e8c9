/*
 * Runs the events of a voyage: it draws one from the weighted pools, tests which sailors can take
 * a choice, picks the node the choice leads to and applies that node's results. Results pass from
 * Calc_EventNodeReward through a dispatcher to the wallet, ship, pet or sailor handler. The
 * handlers share the voyage's current event, where they leave log lines and, for many results,
 * running totals in data_capture. The kept freedom marks must be set before the first result is
 * applied, because target selection reads them. Rows come from the loaded tables, and a result
 * naming an unknown item or effect raises a TableError.
 */
#include "rules/EventCalculator.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "records/d_Item.h"
#include "records/d_Log.h"
#include "records/d_Sail.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "records/d_Story.h"
#include "records/d_Wallet.h"
#include "services/utility/GameMath.h"
#include "services/utility/GameUtility.h"
#include "services/utility/EnumNames.h"
#include "tables/TableError.h"
#include "tables/l_ConditionType.h"
#include "tables/l_Effect.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_ResultType.h"

namespace tidebook {

namespace {

// The sailor value a condition of the same name tests; none for the other conditions.
std::optional<e_EffectType> SailorStatOf(e_ConditionType type) {
  // Only conditions listed here are tested with GetFinalStat. A new sailor stat condition left out
  // falls through to the later tests in Calc_ChoiceCondition_2 and ends in its default case.
  switch (type) {
    case e_ConditionType::Strength: return e_EffectType::Strength;
    case e_ConditionType::Fortitude: return e_EffectType::Fortitude;
    case e_ConditionType::Insight: return e_EffectType::Insight;
    case e_ConditionType::Combat: return e_EffectType::Combat;
    case e_ConditionType::Sailing: return e_EffectType::Sailing;
    case e_ConditionType::Fishing: return e_EffectType::Fishing;
    case e_ConditionType::Foraging: return e_EffectType::Foraging;
    case e_ConditionType::Exploring: return e_EffectType::Exploring;
    case e_ConditionType::Gunnery: return e_EffectType::Gunnery;
    case e_ConditionType::Medicine: return e_EffectType::Medicine;
    case e_ConditionType::Carpentry: return e_EffectType::Carpentry;
    case e_ConditionType::Persuade: return e_EffectType::Persuade;
    case e_ConditionType::Intimidate: return e_EffectType::Intimidate;
    default: return std::nullopt;
  }
}

// The ship value a ship condition tests; none for the other conditions.
std::optional<e_EffectType> ShipStatOf(e_ConditionType type) {
  switch (type) {
    case e_ConditionType::ShipSpeed: return e_EffectType::Speed;
    case e_ConditionType::ShipGun: return e_EffectType::Gun;
    case e_ConditionType::ShipCrew: return e_EffectType::Crew;
    case e_ConditionType::ShipFood: return e_EffectType::Food;
    case e_ConditionType::ShipCargo: return e_EffectType::Cargo;
    default: return std::nullopt;
  }
}

// The main class a class target picks; none for the other targets.
std::optional<e_ClassType> ClassOf(e_EventResultTargetType target) {
  switch (target) {
    case e_EventResultTargetType::Buccaneer: return e_ClassType::Buccaneer;
    case e_EventResultTargetType::Renegade: return e_ClassType::Renegade;
    case e_EventResultTargetType::Harpooner: return e_ClassType::Harpooner;
    case e_EventResultTargetType::Gunner: return e_ClassType::Gunner;
    case e_EventResultTargetType::Navigator: return e_ClassType::Navigator;
    case e_EventResultTargetType::Butcher: return e_ClassType::Butcher;
    case e_EventResultTargetType::Rogue: return e_ClassType::Rogue;
    case e_EventResultTargetType::Nomad: return e_ClassType::Nomad;
    case e_EventResultTargetType::Carpenter: return e_ClassType::Carpenter;
    default: return std::nullopt;
  }
}

// Searches by type rather than by key, and throws when nothing matches. Both conditions of a
// choice are looked up, so an unused second condition needs a row of its own too.
const l_ConditionType& ConditionRow(e_ConditionType type) {
  const l_ConditionType* row =
      l_ConditionType::First([type](const l_ConditionType& each) { return each.Type() == type; });
  if (row == nullptr) {
    // The error needs a file to point at, so an empty Source is replaced by a name built from the
    // table's own.
    const std::string source = l_ConditionType::Source().empty() ? std::string(l_ConditionType::TableName) + ".csv"
                                                                 : l_ConditionType::Source();
    throw TableError(source, 0, "no row for the condition type " + std::string(EnumName(type)));
  }
  return *row;
}

std::size_t ResultLine(const l_ResultType& row) { return l_ResultType::LineOf(row); }

// Builds the error and leaves the throw to the caller, which lets a function such as EffectOf end
// on a throw without a return value.
TableError ResultError(const l_ResultType& row, const std::string& what) {
  return TableError(l_ResultType::Source(), ResultLine(row),
                    "result " + std::to_string(row.Id()) + " names " + what + ", which the tables do not hold");
}

// The effect row an Effect result names.
const l_Effect& EffectOf(const l_ResultType& row) {
  // The table holder is tested first, so an effects table that is not there ends in the same error
  // as an id that is not in it.
  const auto& effects = l_Effect::Dic();
  if (effects) {
    if (const auto found = effects->find(row.Value()); found != effects->end()) return found->second;
  }
  throw ResultError(row, "effect " + std::to_string(row.Value()));
}

d_Event& CurrentEvent(d_Sail& voyage) { return voyage.cur_event; }

bool HasCargo(const d_Ship& ship, std::int32_t cargo_id) {
  return std::find(ship.list_cargo_id.begin(), ship.list_cargo_id.end(), cargo_id) != ship.list_cargo_id.end();
}

// A sunk ship or a change of durability: the line that tells it.
std::optional<d_Log> DurabilityLog(const d_Ship& ship, std::int32_t value, std::int32_t before) {
  if (ship.Is_Sunken()) return d_Log::Create(eLogType::ShipSunken, value);
  // The line takes the measured difference, not the value of the row: a ship going from 95 to 100
  // is told as 5, however large the repair was.
  return d_Log::Create(eLogType::ShipHP, ship.durability - before);
}

}  // namespace

// Draws an event with a chance proportional to each pool's rate. The event is returned and not
// stored in the voyage, so the caller has to put it in cur_event before choices and rewards can
// use it; the pools themselves are updated here.
d_Event EventCalculator::Calc_SailEvent(const d_Story& story, d_Sail& voyage, const d_Ship& ship) {
  std::int64_t total = 0;
  for (d_EventPool& pool : voyage.list_event_pool) {
    // Has to come before the rate is read, as the sum and the draw below must both work on the
    // rates for the present story, voyage and ship.
    pool.Setup_Condition(story, voyage, ship);
    total += pool.rate;
  }
  d_Event event;
  // With nothing to draw from, the event comes back already ended, with no table row and no
  // capture set up.
  if (total <= 0) {
    event.state = eEventState::End;
    return event;
  }
  // The sum is kept in 64 bits and capped before the cast, so large rates cannot wrap into a
  // negative bound.
  const std::int32_t drawn = GameUtility::Random(
      0, static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())));
  std::int64_t running = 0;
  for (const d_EventPool& pool : voyage.list_event_pool) {
    running += pool.rate;
    // With rates 3, 0 and 2, a draw of 0 to 2 takes the first pool and 3 or 4 the third. The test
    // is strict so that a pool with rate 0 is passed over even when the draw is 0.
    if (running > drawn) {
      event.Initialize(*pool.l_table);
      break;
    }
  }
  event.data_capture.Initialize(voyage.list_sailor, ship);
  return event;
}

// Joins the two conditions of a choice into one answer and a list of sailors. How they join
// depends on whether each row tests sailors; a null choice gives the result as it is built, with
// nothing filled in.
EventCalculator::ChoiceCondition EventCalculator::Calc_ChoiceCondition(const l_EventChoice* choice, d_Story& story) {
  ChoiceCondition result;
  if (choice == nullptr) return result;
  const l_ConditionType& first_row = ConditionRow(choice->ChoiceConditionType1());
  const l_ConditionType& second_row = ConditionRow(choice->ChoiceConditionType2());
  const SingleCondition first =
      Calc_ChoiceCondition_2(choice->ChoiceConditionType1(), choice->ChoiceConditionValue1(), story);
  const SingleCondition second =
      Calc_ChoiceCondition_2(choice->ChoiceConditionType2(), choice->ChoiceConditionValue2(), story);
  // A ValueType of 1 marks a condition that is met by single sailors; the others look at the
  // wallet, the ship or the like.
  const bool first_sailor = first_row.ValueType() == 1;
  const bool second_sailor = second_row.ValueType() == 1;
  result.is_only_sailor = first_sailor && second_sailor;

  if (!first_sailor && !second_sailor) {
    result.is_possibility = first.is_possibility && second.is_possibility;
    // No condition narrows the crew, so the whole list is given, without the freedom test that
    // single sailor conditions apply.
    result.sailors = story.data_sail.list_sailor;
  } else if (result.is_only_sailor) {
    for (d_Sailor* sailor : first.sailors) {
      // One sailor has to meet both conditions. If sailors 1, 2 and 3 meet the first and 2, 3 and
      // 4 the second, the result is 2 and 3, in the order of the first list.
      const bool meets_both = std::any_of(second.sailors.begin(), second.sailors.end(),
                                          [sailor](const d_Sailor* other) { return other->uid == sailor->uid; });
      if (meets_both) result.sailors.push_back(sailor);
    }
    result.is_possibility = !result.sailors.empty();
    if (result.sailors.empty()) {
      // Nobody meets both, so those who meet just one are kept apart as sub_sailors. The two lists
      // have no sailor in common at this point, so joining them repeats nobody.
      result.sub_sailors = first.sailors;
      result.sub_sailors.insert(result.sub_sailors.end(), second.sailors.begin(), second.sailors.end());
    }
  } else {
    // One condition is about sailors and the other is not. The latter normally brings an empty
    // list, so the join gives the sailors of the former; they are listed even when the other
    // condition fails, and is_possibility alone tells whether the choice is open.
    result.is_possibility = first.is_possibility && second.is_possibility;
    result.sailors = first.sailors;
    result.sailors.insert(result.sailors.end(), second.sailors.begin(), second.sailors.end());
  }
  return result;
}

// Tests one condition: first as a sailor stat, then as a ship stat, then by its own case. Only
// tests made through pick fill the sailor list.
EventCalculator::SingleCondition EventCalculator::Calc_ChoiceCondition_2(e_ConditionType type, std::int32_t value,
                                                                         d_Story& story) {
  SingleCondition result;
  const d_Wallet& wallet = story.data_wallet;
  const d_Ship* ship = story.Cur_Ship();
  // Collects the free sailors who pass the test. The condition holds as soon as one does, so a
  // crew with nobody free fails even a value of 0.
  const auto pick = [&](auto&& qualifies) {
    for (d_Sailor* sailor : story.data_sail.list_sailor) {
      if (sailor->Is_Freedom() && qualifies(*sailor)) result.sailors.push_back(sailor);
    }
    result.is_possibility = !result.sailors.empty();
  };

  if (const std::optional<e_EffectType> stat = SailorStatOf(type)) {
    pick([&](const d_Sailor& sailor) { return sailor.GetFinalStat(*stat) >= value; });
    return result;
  }
  if (const std::optional<e_EffectType> stat = ShipStatOf(type)) {
    // Without a current ship the condition fails, even for a value of 0; the ship cases below keep
    // the same rule.
    result.is_possibility = ship != nullptr && ship->GetStat(*stat) >= value;
    return result;
  }
  switch (type) {
    case e_ConditionType::None: result.is_possibility = true; break;
    // Both purses count: 30 in one and 80 in the other meet a value of 100. The sum is widened to
    // 64 bits first so that two large purses cannot overflow.
    case e_ConditionType::Gold: result.is_possibility = std::int64_t{wallet.gold} + wallet.gold_sail >= value; break;
    case e_ConditionType::Food: result.is_possibility = wallet.food >= value; break;
    case e_ConditionType::ShipMaxHP: result.is_possibility = ship != nullptr && ship->max_durability >= value; break;
    case e_ConditionType::ShipHP: result.is_possibility = ship != nullptr && ship->durability >= value; break;
    // Here the value is a cargo id and not an amount; the item condition below likewise holds an
    // item id.
    case e_ConditionType::Cargo: result.is_possibility = ship != nullptr && HasCargo(*ship, value); break;
    case e_ConditionType::Morale: pick([&](const d_Sailor& sailor) { return sailor.GetMoraleLevel() >= value; }); break;
    case e_ConditionType::Level: pick([&](const d_Sailor& sailor) { return sailor.lv >= value; }); break;
    case e_ConditionType::Itembuff:
      pick([&](const d_Sailor& sailor) {
        return std::any_of(sailor.list_item.begin(), sailor.list_item.end(),
                           [value](const d_Item& item) { return item.id == value; });
      });
      break;
    case e_ConditionType::SubClass:
      // The tables store classes as the numbers of e_ClassType, so reordering that enum would
      // change what existing rows ask for.
      pick([&](const d_Sailor& sailor) { return static_cast<std::int32_t>(sailor.sub_type) == value; });
      break;
    case e_ConditionType::MainClass:
      pick([&](const d_Sailor& sailor) { return static_cast<std::int32_t>(sailor.Type()) == value; });
      break;
    default: break;
  }
  return result;
}

// Gives the chance in percent that a hidden node replaces the plain one. With hide 20, luck 15 and
// ratio 50 the product is 750, a hundredth of it is 7.5, floored to 7, and the rate is 27.
std::int32_t EventCalculator::Calc_HiddenNodeRate(std::int32_t hide, std::int32_t luck, std::int32_t luck_ratio) {
  const std::int64_t product = std::int64_t{luck} * luck_ratio;
  // The floor goes down for negative luck as well: -7.5 takes off 8, not 7. The clamp after it
  // keeps the result a percentage.
  const std::int64_t rate = std::int64_t{hide} + GameMath::FloorToInt(static_cast<float>(product) * 0.01f);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rate, 0, 100));
}

const l_EventNode* EventCalculator::Calc_NextEventNode(bool success, std::int32_t luck, const l_EventChoice& choice) {
  const auto pick = [luck](std::int32_t node, std::int32_t hidden_node, std::int32_t hide, std::int32_t ratio) {
    // A negative id means there is no hidden node, and the plain one is taken without using up a
    // random number.
    if (hidden_node < 0) return node;
    return GameUtility::Random(0, 100) < Calc_HiddenNodeRate(hide, luck, ratio) ? hidden_node : node;
  };
  // A failure with no failure node of its own, marked by a negative id, follows the success
  // branch, including that branch's hidden node and luck ratio.
  const std::int32_t id =
      !success && choice.FailureNodeID() >= 0
          ? pick(choice.FailureNodeID(), choice.FailureNodeID2(), choice.HideFailure(), choice.HideFailureLuckRatio())
          : pick(choice.SuccessNodeID(), choice.SuccessNodeID2(), choice.HideSuccess(), choice.HideSuccessLuckRatio());
  return l_EventNode::FindByKey(id);
}

// Applies the four result slots of the current node in order, so a later result sees what the
// earlier ones did to the crew, ship and wallet.
void EventCalculator::Calc_EventNodeReward(d_Story& story, d_Sail& voyage, d_Wallet& wallet, d_Ship& ship) {
  // Marks the crew once, before any result. Targets are picked by this mark and not by present
  // freedom, so a sailor lost to one slot can still be a target of the next.
  for (d_Sailor* sailor : voyage.list_sailor) sailor->SetKeepedFreedom();
  const l_EventNode* node = CurrentEvent(voyage).cur_node_t;
  if (node == nullptr) return;
  for (const std::int32_t id :
       {node->EventResultID1(), node->EventResultID2(), node->EventResultID3(), node->EventResultID4()}) {
    // An id of 0 is an empty slot. An id with no row is passed over as well, unlike an unknown
    // item or effect, which throws.
    if (id == 0) continue;
    const l_ResultType* row = l_ResultType::FindByKey(id);
    if (row != nullptr) calc_event_reward(*row, story, voyage, wallet, ship);
  }
}

void EventCalculator::calc_event_reward(const l_ResultType& row, d_Story& story, d_Sail& voyage, d_Wallet& wallet,
                                        d_Ship& ship) {
  // Sends each result to the handler for what it changes. A result type added to the enum does
  // nothing until it is listed here and in its handler.
  switch (row.Type()) {
    case e_ResultType::Gold:
    case e_ResultType::Food: calc_event_reward_wallet(row.Type(), row.Value(), story, voyage, wallet); break;
    case e_ResultType::AddCargo:
    case e_ResultType::RemoveCargo:
    case e_ResultType::ShipHP:
    case e_ResultType::Sunken:
    case e_ResultType::RateShipHP:
    case e_ResultType::ShipType: calc_event_reward_ship(row.Type(), row.Value(), story, voyage, ship); break;
    case e_ResultType::Morale:
    case e_ResultType::INTMorale:
    case e_ResultType::RateMorale:
    case e_ResultType::Level:
    case e_ResultType::Exp:
    case e_ResultType::AddItem:
    case e_ResultType::RemoveItem:
    case e_ResultType::Effect:
    case e_ResultType::SubClass:
    case e_ResultType::Death:
    // The whole row is handed on, not just type and value, because a failed item or effect lookup
    // names the row's id and line in its error.
    case e_ResultType::Missing: calc_event_reward_effect(row, row.Target(), story, voyage, ship); break;
    case e_ResultType::AddPet:
    case e_ResultType::RemovePet: calc_event_reward_pet(row.Type(), row.Value(), story); break;
    default: break;
  }
}

void EventCalculator::calc_event_reward_wallet(e_ResultType type, std::int32_t value, d_Story& story, d_Sail& voyage,
                                               d_Wallet& wallet) {
  d_Event& event = CurrentEvent(voyage);
  if (type == e_ResultType::Food) {
    const std::int32_t before = wallet.food;
    wallet.OnGain(ePayment_Type::Food, value);
    // Measured from the balance, like gold below, so the capture and the line match what the store
    // of food really did.
    const std::int32_t change = wallet.food - before;
    event.data_capture.food += change;
    event.Add_DefaultLog(d_Log::Create(eLogType::Food, change));
  } else if (type == e_ResultType::Gold) {
    // The line and the total tell what the purse really lost or won: a loss stops at empty.
    const std::int32_t before = wallet.gold_sail;
    wallet.OnGain(ePayment_Type::Gold_Sail, value);
    const std::int32_t change = wallet.gold_sail - before;
    event.data_capture.gold += change;
    story.data_achievement.Action_Gold(change);
    event.Add_DefaultLog(d_Log::Create(eLogType::Gold, change));
  }
}

void EventCalculator::calc_event_reward_ship(e_ResultType type, std::int32_t value, d_Story& story, d_Sail& voyage,
                                             d_Ship& ship) {
  // Once the ship has sunk, no ship result has an effect: a Sunken in the first slot makes a
  // ShipHP repair in the second do nothing, and even a ShipType unlock is skipped.
  if (ship.Is_Sunken()) return;
  d_Event& event = CurrentEvent(voyage);
  const std::int32_t before = ship.durability;
  switch (type) {
    case e_ResultType::AddCargo:
      ship.AddCargo(value);
      story.data_achievement.Action_Cargo(value);
      event.Add_DefaultLog(d_Log::Create(eLogType::AddCargo, value));
      break;
    case e_ResultType::RemoveCargo:
      // Only a removal that succeeds is told, whereas added cargo is logged and counted without a
      // check.
      if (ship.RemoveCargo(value)) event.Add_DefaultLog(d_Log::Create(eLogType::RemoveCargo, value));
      break;
    case e_ResultType::ShipHP:
      ship.AddDurability(value);
      event.Add_DefaultLog(DurabilityLog(ship, value, before));
      break;
    case e_ResultType::Sunken:
      // Durability is set directly, so the ship sinks whatever the row's value is; the value only
      // goes into the log line.
      ship.durability = 0;
      event.Add_DefaultLog(d_Log::Create(eLogType::ShipSunken, value));
      break;
    case e_ResultType::RateShipHP:
      ship.AddDurability_Per(value);
      event.Add_DefaultLog(DurabilityLog(ship, value, before));
      break;
    case e_ResultType::ShipType:
      if (story.UnlockShip(static_cast<e_ShipType>(value))) {
        event.Add_DefaultLog(d_Log::Create(eLogType::ShipUnlocking, value));
      }
      break;
    default: break;
  }
}

void EventCalculator::calc_event_reward_pet(e_ResultType type, std::int32_t value, d_Story& story) {
  // The event is reached through the story, as no voyage is passed in. Pet lines join those of the
  // other rewards only if the caller's voyage is story.data_sail.
  d_Event& event = CurrentEvent(story.data_sail);
  // The pet is added or removed inside the condition itself, so a call that gives false writes no
  // line.
  if (type == e_ResultType::AddPet && story.AddPet(value)) {
    event.Add_DefaultLog(d_Log::Create(eLogType::AddPet, value));
  } else if (type == e_ResultType::RemovePet && story.RemovePet(value)) {
    event.Add_DefaultLog(d_Log::Create(eLogType::RemovePet, value));
  }
}

// With a target, the result goes to each sailor picked. Without one, it can only be an effect on
// the ship.
void EventCalculator::calc_event_reward_effect(const l_ResultType& row, e_EventResultTargetType target, d_Story& story,
                                               d_Sail& voyage, d_Ship& ship) {
  if (target != e_EventResultTargetType::None) {
    for (const std::int32_t index : calc_event_reward_targets(target, voyage)) {
      calc_event_reward_sailor(row, index, story, voyage);
    }
    return;
  }
  // A sailor result such as Morale or Death with no target is dropped here without an error.
  if (row.Type() != e_ResultType::Effect) return;
  const l_Effect& effect = EffectOf(row);
  // An effect on a sailor stat also needs a target; without one there is nobody to give it to.
  if (!d_Ship::IsShipStat(effect.EffectType())) return;
  ship.AddStat(effect.EffectType(), effect.Value());
  d_Event& event = CurrentEvent(voyage);
  event.data_capture.Add_ShipStat(effect.EffectType(), effect.Value());
  event.Add_DefaultLog(d_Log::Create_Effect(eLogType::Effect_Ship, 0, effect.EffectType(), effect.Value()));
}

// Turns a target into indexes of the voyage's crew list, in crew order. The list may be empty, and
// then the result does nothing.
std::vector<std::int32_t> EventCalculator::calc_event_reward_targets(e_EventResultTargetType target,
                                                                     const d_Sail& voyage) {
  std::vector<std::int32_t> targets;
  const auto add_if_kept = [&](std::int32_t index) {
    // The chosen and revolting sailors are stored as plain indexes that may point at nobody.
    // Dropping them here is what lets calc_event_reward_sailor index the crew without a check.
    if (index < 0 || static_cast<std::size_t>(index) >= voyage.list_sailor.size()) return;
    if (voyage.list_sailor[static_cast<std::size_t>(index)]->Is_KeepedFreedom) targets.push_back(index);
  };
  const auto crew_size = static_cast<std::int32_t>(voyage.list_sailor.size());
  switch (target) {
    case e_EventResultTargetType::LastChoice: add_if_kept(voyage.cur_event.select_sailor_index); break;
    // The captain is taken to be the first in the crew list, so that order has to be kept.
    case e_EventResultTargetType::Captain: add_if_kept(0); break;
    case e_EventResultTargetType::AllCrew:
      for (std::int32_t index = 0; index < crew_size; ++index) add_if_kept(index);
      break;
    case e_EventResultTargetType::RevoltSailor: add_if_kept(voyage.cur_event.revolt_sailor_index); break;
    default:
      // Class targets compare the main class, not the sub class; a target that is no class either
      // leaves the list empty.
      if (const std::optional<e_ClassType> main_class = ClassOf(target)) {
        for (std::int32_t index = 0; index < crew_size; ++index) {
          if (voyage.list_sailor[static_cast<std::size_t>(index)]->Type() == *main_class) add_if_kept(index);
        }
      }
      break;
  }
  return targets;
}

// Applies one result to one sailor and records it. The index must come from
// calc_event_reward_targets, since it is used unchecked.
void EventCalculator::calc_event_reward_sailor(const l_ResultType& row, std::int32_t index, d_Story& story,
                                               d_Sail& voyage) {
  d_Sailor& sailor = *voyage.list_sailor[static_cast<std::size_t>(index)];
  d_Event& event = CurrentEvent(voyage);
  const std::int32_t value = row.Value();
  // Morale and level are read before the switch, as the log lines compare them with the values
  // after the change.
  const std::int32_t morale_before = sailor.GetMoraleLevel();
  const std::int32_t level_before = sailor.lv;
  const auto log_morale = [&] {
    const std::int32_t morale_now = sailor.GetMoraleLevel();
    // Morale is compared by level, so points that move it within the same level change the sailor
    // but write no line.
    if (morale_now != morale_before) event.Add_DefaultLog(d_Log::Create_Morale(index, morale_before, morale_now));
  };
  switch (row.Type()) {
    case e_ResultType::Morale:
      sailor.AddMorale_Level(value);
      log_morale();
      break;
    case e_ResultType::INTMorale:
      sailor.AddMorale_Int(value, false);
      log_morale();
      break;
    case e_ResultType::RateMorale:
      sailor.AddMorale_Percent(value);
      log_morale();
      break;
    case e_ResultType::Level:
      sailor.AddLevel(value);
      if (sailor.lv != level_before) {
        event.Add_DefaultLog(d_Log::Create_Sailor(eLogType::Level, index, sailor.lv - level_before));
      }
      break;
    case e_ResultType::Exp: {
      // Experience stops at 0 and at the top level: the line tells what was really gained.
      const std::int32_t exp_before = sailor.exp;
      sailor.AddExp(value);
      // One line at most: a change of level is told in place of the points gained, and the points
      // only when the level stays.
      if (sailor.lv != level_before) {
        event.Add_DefaultLog(d_Log::Create_Sailor(eLogType::Level, index, sailor.lv - level_before));
      } else if (sailor.exp != exp_before) {
        event.Add_DefaultLog(d_Log::Create_Sailor(eLogType::Exp, index, sailor.exp - exp_before));
      }
      break;
    }
    case e_ResultType::AddItem: {
      const l_ItemBuff* item_row = l_ItemBuff::FindByKey(value);
      // Thrown before this sailor is touched, but results already applied, to earlier slots or
      // other sailors, stay in place.
      if (item_row == nullptr) throw ResultError(row, "item " + std::to_string(value));
      d_Item item;
      item.Initialize(*item_row);
      sailor.AddItem(item);
      event.data_capture.Add_AddItem(index, value);
      story.data_achievement.Action_Item(value);
      event.Add_DefaultLog(d_Log::Create_Sailor(eLogType::AddItem, index, value));
      break;
    }
    case e_ResultType::RemoveItem:
      if (sailor.RemoveItem(value)) {
        event.data_capture.Add_RemoveItem(index, value);
        event.Add_DefaultLog(d_Log::Create_Sailor(eLogType::RemoveItem, index, value));
      }
      break;
    case e_ResultType::Effect: {
      const l_Effect& effect = EffectOf(row);
      sailor.AddStat_Event(effect.EffectType(), effect.Value());
      // A Morale effect has been applied by the call above, yet it adds neither a captured stat
      // nor a line; other effects record the row's value.
      if (effect.EffectType() != e_EffectType::Morale) {
        event.data_capture.Add_SailorStat(index, effect.EffectType(), effect.Value());
        event.Add_DefaultLog(d_Log::Create_Effect(eLogType::Effect_Sailor, index, effect.EffectType(), effect.Value()));
      }
      break;
    }
    case e_ResultType::SubClass: {
      // The row's value must be a valid number of e_ClassType, as the cast does not check it.
      const auto sub_class = static_cast<e_ClassType>(value);
      sailor.SetSubClass(sub_class);
      event.data_capture.Add_SailorClass(index, sub_class);
      event.Add_DefaultLog(d_Log::Create_SubClass(index, sub_class));
      break;
    }
    case e_ResultType::Death:
      sailor.OnDeath();
      event.Add_DefaultLog(d_Log::Create_Unavailable(index));
      break;
    case e_ResultType::Missing:
      // The captain cannot go missing, so under AllCrew the others are lost and the captain stays;
      // Death makes no such exception.
      if (sailor.Is_Captain()) break;
      sailor.OnMissing();
      event.Add_DefaultLog(d_Log::Create_Unavailable(index));
      break;
    default: break;
  }
}

}  // namespace tidebook
