/*
 * Numbers the five quantities an achievement can count and gives each its spelling through the
 * EnumNames specialization below.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// What an achievement counts.
enum class e_AchievementType : std::int32_t {
  // Numbering starts at 1, so a zero-initialised value equals no member.
  Gold = 1,
  SailDistance = 2,
  NodeID = 3,
  ItemBuffID = 4,
  CargoID = 5,
};

template <>
struct EnumNames<e_AchievementType> {
  static constexpr std::string_view TypeName = "e_AchievementType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_AchievementType>>({
      {"Gold", e_AchievementType::Gold},
      {"SailDistance", e_AchievementType::SailDistance},
      {"NodeID", e_AchievementType::NodeID},
      {"ItemBuffID", e_AchievementType::ItemBuffID},
      {"CargoID", e_AchievementType::CargoID},
  });
};

}  // namespace tidebook
