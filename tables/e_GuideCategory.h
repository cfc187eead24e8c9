/*
 * Numbers the nine guide topics from 1 to 9 and names each one in an EnumNames specialization.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The topics of the in-game guide.
enum class e_GuideCategory : std::int32_t {
  // Zero is no topic, so a variable of this type needs an explicit starting value before it is
  // compared or named.
  Character = 1,
  Stat = 2,
  CombatSkill = 3,
  Ship = 4,
  Item = 5,
  Debuff = 6,
  Chapter = 7,
  Port = 8,
  Sail = 9,
};

template <>
struct EnumNames<e_GuideCategory> {
  static constexpr std::string_view TypeName = "e_GuideCategory";
  static constexpr std::array entries = std::to_array<EnumEntry<e_GuideCategory>>({
        {"Character", e_GuideCategory::Character},
        {"Stat", e_GuideCategory::Stat},
        {"CombatSkill", e_GuideCategory::CombatSkill},
        {"Ship", e_GuideCategory::Ship},
        {"Item", e_GuideCategory::Item},
        {"Debuff", e_GuideCategory::Debuff},
        {"Chapter", e_GuideCategory::Chapter},
        {"Port", e_GuideCategory::Port},
        {"Sail", e_GuideCategory::Sail},
  });
};

}  // namespace tidebook
