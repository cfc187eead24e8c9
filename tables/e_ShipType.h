/*
 * Defines the ship types and their text names, joined through an EnumNames specialisation that
 * generic enum code can pick up by type. A new ship type needs both an enumerator and an entry.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The ship types.
enum class e_ShipType : std::int32_t {
  // There is no None here: 0, the value-initialised state, stands for no ship type at all.
  Sloop = 1,
  Brigantine = 2,
  Galleon = 3,
  Frigate = 4,
  Fluyt = 5,
  Man_O_War = 6,
  GhostShip = 7,
};

template <>
struct EnumNames<e_ShipType> {
  static constexpr std::string_view TypeName = "e_ShipType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_ShipType>>({
      {"Sloop", e_ShipType::Sloop},
      {"Brigantine", e_ShipType::Brigantine},
      {"Galleon", e_ShipType::Galleon},
      {"Frigate", e_ShipType::Frigate},
      {"Fluyt", e_ShipType::Fluyt},
      {"Man_O_War", e_ShipType::Man_O_War},
      {"GhostShip", e_ShipType::GhostShip},
  });
};

}  // namespace tidebook
