/*
 * Numbers the kinds of event choice from 1 to 7 and lists each one's spelling in an EnumNames
 * specialization.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// What an event choice does when carried out.
enum class e_ChoiceType : std::int32_t {
  // None is 1 here, not 0, so a value-initialised e_ChoiceType is not None and equals no member at
  // all.
  None = 1,
  Dice = 2,
  Duel = 3,
  Searching = 4,
  RevoltDuel = 5,
  SearchingSea = 6,
  SearchingJungle = 7,
};

template <>
struct EnumNames<e_ChoiceType> {
  static constexpr std::string_view TypeName = "e_ChoiceType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_ChoiceType>>({
      {"None", e_ChoiceType::None},
      {"Dice", e_ChoiceType::Dice},
      {"Duel", e_ChoiceType::Duel},
      {"Searching", e_ChoiceType::Searching},
      {"RevoltDuel", e_ChoiceType::RevoltDuel},
      {"SearchingSea", e_ChoiceType::SearchingSea},
      {"SearchingJungle", e_ChoiceType::SearchingJungle},
  });
};

}  // namespace tidebook
