/*
 * Numbers the quantities a speech line's condition can measure and gives each its spelling.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The quantity a speech line's condition measures; None always holds.
enum class e_DialogueConditionType : std::int32_t {
  // None is 0, so a value-initialised condition is None.
  None = 0,
  Weather = 1,
  EventID = 2,
  SailingDays = 3,
  SailingDistance = 4,
  // ShipHP is 5 here but 6 in e_EventAddConditionType, where 5 is SumLuck, so the two enums can't
  // be cast into each other even though Weather, SailingDays and SailingDistance agree.
  ShipHP = 5,
  Morale = 6,
  ItemBuffID = 7,
  Rebel = 8,
};

template <>
struct EnumNames<e_DialogueConditionType> {
  static constexpr std::string_view TypeName = "e_DialogueConditionType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_DialogueConditionType>>({
      {"None", e_DialogueConditionType::None},
      {"Weather", e_DialogueConditionType::Weather},
      {"EventID", e_DialogueConditionType::EventID},
      {"SailingDays", e_DialogueConditionType::SailingDays},
      {"SailingDistance", e_DialogueConditionType::SailingDistance},
      {"ShipHP", e_DialogueConditionType::ShipHP},
      {"Morale", e_DialogueConditionType::Morale},
      {"ItemBuffID", e_DialogueConditionType::ItemBuffID},
      {"Rebel", e_DialogueConditionType::Rebel},
  });
};

}  // namespace tidebook
