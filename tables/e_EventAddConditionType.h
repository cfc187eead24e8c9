/*
 * Numbers the quantities that can shift an event's weight in its pool and pairs each with its
 * spelling.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The quantity an event pool weight modifier measures; None is an unused modifier.
enum class e_EventAddConditionType : std::int32_t {
  // None is 0, so a value-initialised modifier type counts as unused.
  None = 0,
  Weather = 1,
  PrecedingNode = 2,
  SailingDays = 3,
  SailingDistance = 4,
  // SumLuck takes 5, which puts ShipHP and Morale at 6 and 7, one above their numbers in
  // e_DialogueConditionType; Rebel is 10 here and 8 there. The two enums have to be matched by
  // name, not by number.
  SumLuck = 5,
  ShipHP = 6,
  Morale = 7,
  Disease = 8,
  Injury = 9,
  Rebel = 10,
  CaptainClass = 11,
};

template <>
struct EnumNames<e_EventAddConditionType> {
  static constexpr std::string_view TypeName = "e_EventAddConditionType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_EventAddConditionType>>({
      {"None", e_EventAddConditionType::None},
      {"Weather", e_EventAddConditionType::Weather},
      {"PrecedingNode", e_EventAddConditionType::PrecedingNode},
      {"SailingDays", e_EventAddConditionType::SailingDays},
      {"SailingDistance", e_EventAddConditionType::SailingDistance},
      {"SumLuck", e_EventAddConditionType::SumLuck},
      {"ShipHP", e_EventAddConditionType::ShipHP},
      {"Morale", e_EventAddConditionType::Morale},
      {"Disease", e_EventAddConditionType::Disease},
      {"Injury", e_EventAddConditionType::Injury},
      {"Rebel", e_EventAddConditionType::Rebel},
      {"CaptainClass", e_EventAddConditionType::CaptainClass},
  });
};

}  // namespace tidebook
