#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Whether a duel skill is used or always on.
enum class e_DuelSkillType : std::int32_t {
  ActiveSkill = 1,
  PassiveSkill = 2,
};

template <>
struct EnumNames<e_DuelSkillType> {
  static constexpr std::string_view TypeName = "e_DuelSkillType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_DuelSkillType>>({
      {"ActiveSkill", e_DuelSkillType::ActiveSkill},
      {"PassiveSkill", e_DuelSkillType::PassiveSkill},
  });
};

}  // namespace tidebook
