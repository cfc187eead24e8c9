/*
 * Decides whether each step of a running event may be taken now, and answers with a reason when it
 * may not. The checks follow the event's states: a choice is picked and confirmed, a sailor is
 * picked where one is needed, the dice, duel or search runs, and the next node or the end follows.
 * They share EventAt, which first makes sure that a voyage, a ship, an event and a node exist, and
 * then compares the state. The functions only answer; applying the step and moving the event to
 * its next state is left to the caller.
 */
#include "rules/commands/EventChecks.h"

#include <algorithm>

#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "tables/l_Cargo.h"
#include "tables/l_Class.h"
#include "tables/l_ConditionType.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"

namespace tidebook {

namespace {

bool IsDuel(e_ChoiceType type) { return type == e_ChoiceType::Duel || type == e_ChoiceType::RevoltDuel; }

// The running event when it stands at one of the states; none otherwise.
d_Event* EventAt(d_Story& story, std::initializer_list<eEventState> states) {
  // The tests go from the outside in, and a caller that gets an event back may use its cur_node_t
  // without testing it again, as EndEvent does.
  d_Sail& voyage = story.data_sail;
  if (!voyage.is_sailing || !story.Cur_Ship()) return nullptr;
  d_Event& event = voyage.cur_event;
  if (event.Is_Empty() || !event.cur_node_t) return nullptr;
  return std::find(states.begin(), states.end(), event.state) != states.end() ? &event : nullptr;
}

CommandCheck At(d_Story& story, std::initializer_list<eEventState> states) {
  return EventAt(story, states) ? CommandCheck::Allow() : CommandCheck::Refuse(CommandRefusal::NotNow);
}

// The check under way with its sailor picked.
CommandCheck Checking(d_Story& story, eEventState state) {
  // The state is tested before the sailor, so a step asked for at the wrong time answers NotNow
  // even when nobody is picked.
  if (CommandCheck at = At(story, {state}); !at) return at;
  if (!story.data_sail.select_sailor()) return CommandCheck::Refuse(CommandRefusal::NoSailorChosen);
  return CommandCheck::Allow();
}

std::string NameOf(std::int32_t lid) { return l_Language::GetLanguage(lid); }

// A condition met by single sailors rather than by the ship or the purse.
bool IsSailorCondition(e_ConditionType type) {
  // A type without a row in the table counts as no sailor condition.
  const l_ConditionType* row = l_ConditionType::First([type](const l_ConditionType& each) { return each.Type() == type; });
  return row && row->ValueType() == 1;
}

}  // namespace

CommandCheck EventChecks::StartEvent(d_Story& story) { return At(story, {eEventState::None}); }

CommandCheck EventChecks::LogSecondEventNode(d_Story& story) {
  // Also from the choices themselves, or back from picking a sailor.
  return At(story, {eEventState::LogReward, eEventState::LogSecond, eEventState::ChoiceSailor});
}

// Tests only the state and the index, with 0 to 2 valid for three choices. Whether the choice's
// conditions are met is left to Choose, so a choice that cannot be taken may still be selected.
CommandCheck EventChecks::SelectEventChoice(d_Story& story, std::int32_t choice_index) {
  const d_Event* event = EventAt(story, {eEventState::LogSecond});
  if (!event || choice_index < 0 || static_cast<std::size_t>(choice_index) >= event->list_choice.size()) {
    return CommandCheck::Refuse(CommandRefusal::NotNow);
  }
  return CommandCheck::Allow();
}

// Starts with SelectEventChoice, which proves the index is within range before the list is read
// with it.
CommandCheck EventChecks::Choose(d_Story& story, std::int32_t choice_index) {
  if (CommandCheck picked = SelectEventChoice(story, choice_index); !picked) return picked;
  const l_EventChoice& choice = *story.data_sail.cur_event.list_choice[static_cast<std::size_t>(choice_index)];
  if (!DataCalculator::Calc_ChoiceCondition(&choice, story).is_possibility) {
    // The two conditions are looked at one by one only after the choice as a whole has failed, to
    // find out which of them to name.
    const bool first = DataCalculator::Calc_ChoiceCondition_2(choice.ChoiceConditionType1(),
                                                              choice.ChoiceConditionValue1(), story)
                           .is_possibility;
    const bool second = DataCalculator::Calc_ChoiceCondition_2(choice.ChoiceConditionType2(),
                                                               choice.ChoiceConditionValue2(), story)
                            .is_possibility;
    // Each condition may be met by someone while nobody meets both: then both are named.
    std::string missing = !first ? ConditionText(choice, 0) : ConditionText(choice, 1);
    // If one sailor meets only the first condition and another only the second, both tests succeed
    // alone although the choice fails, so both names are joined. When the first condition fails,
    // it alone is named, even if the second fails as well.
    if (first && second) missing = ConditionText(choice, 0) + " · " + ConditionText(choice, 1);
    return CommandCheck::RefuseWithText(CommandRefusal::ConditionUnmet, missing);
  }
  // A revolt needs a sailor to lead it, and a negative result means that none was found. This
  // comes after the conditions, so an unmet condition is reported first.
  if (choice.ChoiceType() == e_ChoiceType::RevoltDuel &&
      DataCalculator::Calc_RevoltSailor(choice, story.data_sail.list_sailor) < 0) {
    return CommandCheck::Refuse(CommandRefusal::NoSailorAboard);
  }
  return CommandCheck::Allow();
}

// Runs the whole of Choose again on the stored index, so a choice that was selected without its
// conditions being met is stopped here.
CommandCheck EventChecks::ConfirmEventChoice(d_Story& story) {
  const d_Event* event = EventAt(story, {eEventState::LogSecond});
  if (!event || !event->Cur_Choice()) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return Choose(story, event->select_choice_index);
}

// The order of the tests decides the reason given: a wrong state or index first, then refusal,
// then absence, then the revolt's own sailor, and last the conditions. The index must be proven
// valid before the sailor is read from the list.
CommandCheck EventChecks::SelectEventSailor(d_Story& story, std::int32_t sailor_index) {
  const d_Event* event = EventAt(story, {eEventState::ChoiceSailor});
  d_Sail& voyage = story.data_sail;
  if (!event || sailor_index < 0 || static_cast<std::size_t>(sailor_index) >= voyage.list_sailor.size()) {
    return CommandCheck::Refuse(CommandRefusal::NotNow);
  }
  d_Sailor* sailor = voyage.list_sailor[static_cast<std::size_t>(sailor_index)];
  // A sailor who refuses is picked and turns the pick down himself: the step lets him say so.
  if (sailor->is_refuse) return CommandCheck::Allow();
  if (!sailor->Is_Freedom()) return CommandCheck::Refuse(CommandRefusal::SailorGone);
  // The sailor recorded for the revolt cannot also be the one picked to face it.
  if (sailor_index == event->revolt_sailor_index) return CommandCheck::Refuse(CommandRefusal::NotNow);
  // The list of those able is worked out again at each pick, and the sailor is looked up in it by
  // pointer, so both must refer to the same crew objects.
  const auto able = DataCalculator::Calc_ChoiceCondition(event->Cur_Choice(), story);
  if (std::find(able.sailors.begin(), able.sailors.end(), sailor) == able.sailors.end()) {
    const l_EventChoice& choice = *event->Cur_Choice();
    const std::vector<d_Sailor*> meets_first =
        DataCalculator::Calc_ChoiceCondition_2(choice.ChoiceConditionType1(), choice.ChoiceConditionValue1(), story)
            .sailors;
    // The first condition is blamed only if it is one for sailors. For a cargo condition, say, the
    // list of sailors tells nothing about this one, and his absence from it would wrongly name the
    // cargo; the second condition is named instead.
    const bool lacks_first = IsSailorCondition(choice.ChoiceConditionType1()) &&
                             std::find(meets_first.begin(), meets_first.end(), sailor) == meets_first.end();
    return CommandCheck::RefuseWithText(CommandRefusal::ConditionUnmet, ConditionText(choice, lacks_first ? 0 : 1));
  }
  return CommandCheck::Allow();
}

// Uses the same state as picking, but also requires that a pick has been made.
CommandCheck EventChecks::ConfirmSelectSailor(d_Story& story) { return Checking(story, eEventState::ChoiceSailor); }

CommandCheck EventChecks::StartEventDice(d_Story& story) {
  if (CommandCheck checking = Checking(story, eEventState::Ongoing); !checking) return checking;
  const d_Event& event = story.data_sail.cur_event;
  // Dice that already exist for this event refuse a second start, so one check is thrown for only
  // once.
  if (event.Cur_ChoiceType() != e_ChoiceType::Dice || event.data_dice) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

// A duel starts from the Director state, and its actions and its end are then accepted only in
// Ongoing.
CommandCheck EventChecks::StartEventBattle(d_Story& story) {
  if (CommandCheck checking = Checking(story, eEventState::Director); !checking) return checking;
  if (!IsDuel(story.data_sail.cur_event.Cur_ChoiceType())) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

CommandCheck EventChecks::ActionEventBattle(d_Story& story, eBattleBehavior behaviour) {
  if (CommandCheck checking = Checking(story, eEventState::Ongoing); !checking) return checking;
  const std::optional<d_Battle>& battle = story.data_sail.cur_event.data_battle;
  // A finished battle takes no more actions; from then on only EndEventBattle accepts it.
  if (!battle || battle->Is_Finished() || behaviour == eBattleBehavior::None) {
    return CommandCheck::Refuse(CommandRefusal::NotNow);
  }
  // Only the skill depends on a charge; the other behaviours pass once the battle is known to be
  // running.
  if (behaviour == eBattleBehavior::Skill && !battle->Enable_Skill()) {
    return CommandCheck::Refuse(CommandRefusal::SkillNotCharged);
  }
  return CommandCheck::Allow();
}

// A battle that was never created gets the same answer as one still being fought: NotFinished.
CommandCheck EventChecks::EndEventBattle(d_Story& story) {
  if (CommandCheck checking = Checking(story, eEventState::Ongoing); !checking) return checking;
  const std::optional<d_Battle>& battle = story.data_sail.cur_event.data_battle;
  if (!battle || !battle->Is_Finished()) return CommandCheck::Refuse(CommandRefusal::NotFinished);
  return CommandCheck::Allow();
}

CommandCheck EventChecks::StartEventSearch(d_Story& story) {
  if (CommandCheck checking = Checking(story, eEventState::Director); !checking) return checking;
  const l_EventChoice* choice = story.data_sail.cur_event.Cur_Choice();
  // The choice itself says whether it leads to a search, so a duel waiting in the same Director
  // state is turned away here.
  if (!choice || !choice->Is_Searching()) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

// Uses At instead of Checking, so turning a card does not ask for a picked sailor. Card indexes
// start at 0: with 9 cards, 8 is the last one accepted and 9 is refused.
CommandCheck EventChecks::ActionEventSearch(d_Story& story, std::int32_t card_index) {
  if (CommandCheck at = At(story, {eEventState::Ongoing}); !at) return at;
  const std::optional<d_Search>& search = story.data_sail.cur_event.data_search;
  if (!search || search->Is_Finish() || card_index < 0 || card_index >= search->total_card_count) {
    return CommandCheck::Refuse(CommandRefusal::NotNow);
  }
  // Cards already turned are kept by index in list_open, and turning one again has its own reason,
  // apart from an index that is out of range.
  if (std::find(search->list_open.begin(), search->list_open.end(), card_index) != search->list_open.end()) {
    return CommandCheck::Refuse(CommandRefusal::CardTurned);
  }
  return CommandCheck::Allow();
}

// Accepts only a search that exists and is finished; a missing one also answers NotFinished.
CommandCheck EventChecks::EndEventSearch(d_Story& story) {
  if (CommandCheck at = At(story, {eEventState::Ongoing}); !at) return at;
  const std::optional<d_Search>& search = story.data_sail.cur_event.data_search;
  if (!search || !search->Is_Finish()) return CommandCheck::Refuse(CommandRefusal::NotFinished);
  return CommandCheck::Allow();
}

CommandCheck EventChecks::NextEventNode(d_Story& story) {
  // A plain choice enters its node straight from the choice; a delayed one only at night.
  const d_Event* event = EventAt(story, {eEventState::Result, eEventState::LogSecond});
  // The following node must already have been settled by an earlier step; the state alone is not
  // enough to move on.
  if (!event || !event->next_node_t) return CommandCheck::Refuse(CommandRefusal::NotNow);
  return CommandCheck::Allow();
}

CommandCheck EventChecks::EndEvent(d_Story& story) {
  const d_Event* event = EventAt(story, {eEventState::LogReward, eEventState::LogSecond});
  // An event ends at a last node, or wherever the voyage ended under it.
  if (!event || (!event->cur_node_t->Is_LastNode() && !story.data_sail.is_finish)) {
    return CommandCheck::Refuse(CommandRefusal::NotNow);
  }
  return CommandCheck::Allow();
}

// Names what a condition asks for. A which of 0 reads the first condition and any other value the
// second. Cargo, item and class conditions give just the name of the thing wanted, since their
// value is a key and would mean nothing to the player.
std::string EventChecks::ConditionText(const l_EventChoice& choice, int which) {
  const e_ConditionType type = which == 0 ? choice.ChoiceConditionType1() : choice.ChoiceConditionType2();
  const std::int32_t value = which == 0 ? choice.ChoiceConditionValue1() : choice.ChoiceConditionValue2();
  switch (type) {
    case e_ConditionType::Cargo: {
      const l_Cargo* cargo = l_Cargo::FindByKey(value);
      if (cargo) return NameOf(cargo->CargoNameLID());
      // A key without a row leaves the switch and falls back to the general text below, so the
      // refusal still says something.
      break;
    }
    case e_ConditionType::Itembuff: {
      const l_ItemBuff* item = l_ItemBuff::FindByKey(value);
      if (item) return NameOf(item->BuffNameLID());
      break;
    }
    // Both kinds of class condition look up the same table, so the text does not tell a main class
    // from a sub class.
    case e_ConditionType::SubClass:
    case e_ConditionType::MainClass: {
      const auto wanted = static_cast<e_ClassType>(value);
      const l_Class* row = l_Class::FindByKey(wanted);
      if (row) return NameOf(row->ClassNameLID());
      break;
    }
    default: break;
  }
  // Other conditions show the type's name and the value: a name "Luck" with value 12 gives "Luck
  // 12". Without a row, a name id or a text, the number 12 stands alone.
  const l_ConditionType* row = l_ConditionType::First([type](const l_ConditionType& each) { return each.Type() == type; });
  const std::string name = row && row->NameLID() != 0 ? NameOf(row->NameLID()) : std::string();
  return name.empty() ? std::to_string(value) : name + " " + std::to_string(value);
}

}  // namespace tidebook
