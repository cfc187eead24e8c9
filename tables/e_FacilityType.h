/*
 * Numbers the two port facilities from 1 and gives their spellings, so a zero-initialised value is
 * neither Tavern nor Clinic.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The port's facilities that hold slots.
enum class e_FacilityType : std::int32_t {
  Tavern = 1,
  Clinic = 2,
};

template <>
struct EnumNames<e_FacilityType> {
  static constexpr std::string_view TypeName = "e_FacilityType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_FacilityType>>({
      {"Tavern", e_FacilityType::Tavern},
      {"Clinic", e_FacilityType::Clinic},
  });
};

}  // namespace tidebook
