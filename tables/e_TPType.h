/*
 * Defines what can charge a skill's meter, with the text names attached through EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Which duel action charges a skill's meter.
enum class e_TPType : std::int32_t {
  None = 1,
  // Attack and Block have the same numbers as in e_SkillEffectType, but scoped enums of different
  // types do not compare or convert implicitly.
  Attack = 2,
  Block = 3,
};

template <>
struct EnumNames<e_TPType> {
  static constexpr std::string_view TypeName = "e_TPType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_TPType>>({
      {"None", e_TPType::None},
      {"Attack", e_TPType::Attack},
      {"Block", e_TPType::Block},
  });
};

}  // namespace tidebook
