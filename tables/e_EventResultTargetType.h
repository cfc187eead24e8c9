/*
 * Numbers who a crew result can fall on, either a sailor or group picked by role or one of nine
 * classes, with the spelling of each in EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Who receives a crew result.
enum class e_EventResultTargetType : std::int32_t {
  LastChoice = 1,
  Captain = 2,
  AllCrew = 3,
  // Buccaneer to Carpenter are the first nine of e_ClassType plus 3, so Gunner is 7 here and 4
  // there. The classes from Raider on have no target of their own.
  Buccaneer = 4,
  Renegade = 5,
  Harpooner = 6,
  Gunner = 7,
  Navigator = 8,
  Butcher = 9,
  Rogue = 10,
  Nomad = 11,
  Carpenter = 12,
  // None is 13, in among the other members; zero matches none of them.
  None = 13,
  RevoltSailor = 14,
};

template <>
struct EnumNames<e_EventResultTargetType> {
  static constexpr std::string_view TypeName = "e_EventResultTargetType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_EventResultTargetType>>({
      {"LastChoice", e_EventResultTargetType::LastChoice},
      {"Captain", e_EventResultTargetType::Captain},
      {"AllCrew", e_EventResultTargetType::AllCrew},
      {"Buccaneer", e_EventResultTargetType::Buccaneer},
      {"Renegade", e_EventResultTargetType::Renegade},
      {"Harpooner", e_EventResultTargetType::Harpooner},
      {"Gunner", e_EventResultTargetType::Gunner},
      {"Navigator", e_EventResultTargetType::Navigator},
      {"Butcher", e_EventResultTargetType::Butcher},
      {"Rogue", e_EventResultTargetType::Rogue},
      {"Nomad", e_EventResultTargetType::Nomad},
      {"Carpenter", e_EventResultTargetType::Carpenter},
      {"None", e_EventResultTargetType::None},
      {"RevoltSailor", e_EventResultTargetType::RevoltSailor},
  });
};

}  // namespace tidebook
