#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Kinds of item rows: Item is carried, every other kind is a condition.
enum class e_BuffType : std::int32_t {
  Disease = 1,
  Injury = 2,
  Drunken = 3,
  Starving = 4,
  BlessCurse = 5,
  Item = 6,
};

template <>
struct EnumNames<e_BuffType> {
  static constexpr std::string_view TypeName = "e_BuffType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_BuffType>>({
      {"Disease", e_BuffType::Disease},
      {"Injury", e_BuffType::Injury},
      {"Drunken", e_BuffType::Drunken},
      {"Starving", e_BuffType::Starving},
      {"BlessCurse", e_BuffType::BlessCurse},
      {"Item", e_BuffType::Item},
  });
};

}  // namespace tidebook
