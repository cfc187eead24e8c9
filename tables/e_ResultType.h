/*
 * Defines the kinds of change an event result can make and pairs each kind with its text name. The
 * specialisation of EnumNames carries that pairing, so generic code can go between name and value
 * without a switch for this type. Enum and name list are kept by hand in step: a kind left out of
 * the list still compiles.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// What an event result changes; Morale to Missing act on the result's target sailors.
enum class e_ResultType : std::int32_t {
  // Numbering starts at 1, so a value-initialised e_ResultType, which is 0, equals no enumerator,
  // not even None.
  None = 1,
  Gold = 2,
  Food = 3,
  AddCargo = 4,
  RemoveCargo = 5,
  ShipHP = 6,
  Sunken = 7,
  // The sailor results are the run 8 to 18; AddPet at 19 is the first number past it.
  Morale = 8,
  INTMorale = 9,
  RateMorale = 10,
  Level = 11,
  Exp = 12,
  AddItem = 13,
  RemoveItem = 14,
  Effect = 15,
  SubClass = 16,
  Death = 17,
  Missing = 18,
  AddPet = 19,
  RemovePet = 20,
  // Numbered 21, far from ShipHP at 6, so the ship results form no continuous range to test
  // against.
  RateShipHP = 21,
  ShipType = 22,
};

template <>
struct EnumNames<e_ResultType> {
  static constexpr std::string_view TypeName = "e_ResultType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_ResultType>>({
      {"None", e_ResultType::None},
      {"Gold", e_ResultType::Gold},
      {"Food", e_ResultType::Food},
      {"AddCargo", e_ResultType::AddCargo},
      {"RemoveCargo", e_ResultType::RemoveCargo},
      {"ShipHP", e_ResultType::ShipHP},
      {"Sunken", e_ResultType::Sunken},
      {"Morale", e_ResultType::Morale},
      {"INTMorale", e_ResultType::INTMorale},
      {"RateMorale", e_ResultType::RateMorale},
      {"Level", e_ResultType::Level},
      {"Exp", e_ResultType::Exp},
      {"AddItem", e_ResultType::AddItem},
      {"RemoveItem", e_ResultType::RemoveItem},
      {"Effect", e_ResultType::Effect},
      {"SubClass", e_ResultType::SubClass},
      {"Death", e_ResultType::Death},
      {"Missing", e_ResultType::Missing},
      {"AddPet", e_ResultType::AddPet},
      {"RemovePet", e_ResultType::RemovePet},
      {"RateShipHP", e_ResultType::RateShipHP},
      {"ShipType", e_ResultType::ShipType},
  });
};

}  // namespace tidebook
