#pragma once

#include <cstdint>
#include <string>

#include "records/eBattleBehavior.h"
#include "rules/commands/CommandCheck.h"

namespace tidebook {

class d_Story;
class l_EventChoice;

// Whether each step of the day's event may run now. A step belongs to one state of the event;
// pressed at any other moment (twice, late, off its path) it is refused and the event stays put.
class EventChecks {
 public:
  static CommandCheck StartEvent(d_Story& story);
  static CommandCheck LogSecondEventNode(d_Story& story);
  // Picking a choice only previews it, so a choice whose conditions fail may still be picked.
  static CommandCheck SelectEventChoice(d_Story& story, std::int32_t choice_index);
  // Whether the choice at the index can be taken: refused with the first condition it lacks.
  // The choice buttons ask this before they are tapped.
  static CommandCheck Choose(d_Story& story, std::int32_t choice_index);
  static CommandCheck ConfirmEventChoice(d_Story& story);
  // Only a free sailor who meets the choice's conditions, and not the rebel of a revolt.
  static CommandCheck SelectEventSailor(d_Story& story, std::int32_t sailor_index);
  static CommandCheck ConfirmSelectSailor(d_Story& story);
  static CommandCheck StartEventDice(d_Story& story);
  static CommandCheck StartEventBattle(d_Story& story);
  static CommandCheck ActionEventBattle(d_Story& story, eBattleBehavior behaviour);
  static CommandCheck EndEventBattle(d_Story& story);
  static CommandCheck StartEventSearch(d_Story& story);
  static CommandCheck ActionEventSearch(d_Story& story, std::int32_t card_index);
  static CommandCheck EndEventSearch(d_Story& story);
  static CommandCheck NextEventNode(d_Story& story);
  static CommandCheck EndEvent(d_Story& story);

  // What a condition asks for, in the player's language ("Strength 5", "Silk", "Gold 100").
  static std::string ConditionText(const l_EventChoice& choice, int which);
};

}  // namespace tidebook
