/*
 * Defines the purposes of a port slot with their text names, supplied to generic enum code through
 * EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// What a port slot is for.
enum class e_SlotType : std::int32_t {
  // Starts at 1, so a zeroed slot type matches none of the three purposes.
  Recruit = 1,
  MoraleCure = 2,
  Cure = 3,
};

template <>
struct EnumNames<e_SlotType> {
  static constexpr std::string_view TypeName = "e_SlotType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_SlotType>>({
      {"Recruit", e_SlotType::Recruit},
      {"MoraleCure", e_SlotType::MoraleCure},
      {"Cure", e_SlotType::Cure},
  });
};

}  // namespace tidebook
