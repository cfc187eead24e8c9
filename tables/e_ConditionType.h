/*
 * Numbers the 29 requirements a choice can carry and names each one in an EnumNames
 * specialization. Related members sit on neighbouring numbers, so inserting one in the middle
 * would shift the groups and change what the later numbers mean.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Conditions a choice can ask for: 2 to 10 test the story or ship, 11 to 25 and 26, 28, 29 pick sailors, 27 tests the cargo.
enum class e_ConditionType : std::int32_t {
  // None is 1, so a zero-initialised condition is not None and has no name in the table.
  None = 1,
  Gold = 2,
  Food = 3,
  ShipMaxHP = 4,
  ShipHP = 5,
  ShipSpeed = 6,
  ShipGun = 7,
  ShipCrew = 8,
  ShipFood = 9,
  ShipCargo = 10,
  Morale = 11,
  Level = 12,
  // Strength to Intimidate, 13 to 25, follow the order of the same thirteen names in e_EffectType,
  // twelve higher: Medicine is 22 here and 10 there. Both enums have to change together for that
  // distance to hold.
  Strength = 13,
  Fortitude = 14,
  Insight = 15,
  Combat = 16,
  Sailing = 17,
  Fishing = 18,
  Foraging = 19,
  Exploring = 20,
  Gunnery = 21,
  Medicine = 22,
  Carpentry = 23,
  Persuade = 24,
  Intimidate = 25,
  Itembuff = 26,
  // Cargo sits between two sailor conditions, so a plain range test from 11 to 29 would take it
  // for one of them.
  Cargo = 27,
  SubClass = 28,
  MainClass = 29,
};

template <>
struct EnumNames<e_ConditionType> {
  static constexpr std::string_view TypeName = "e_ConditionType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_ConditionType>>({
      {"None", e_ConditionType::None},
      {"Gold", e_ConditionType::Gold},
      {"Food", e_ConditionType::Food},
      {"ShipMaxHP", e_ConditionType::ShipMaxHP},
      {"ShipHP", e_ConditionType::ShipHP},
      {"ShipSpeed", e_ConditionType::ShipSpeed},
      {"ShipGun", e_ConditionType::ShipGun},
      {"ShipCrew", e_ConditionType::ShipCrew},
      {"ShipFood", e_ConditionType::ShipFood},
      {"ShipCargo", e_ConditionType::ShipCargo},
      {"Morale", e_ConditionType::Morale},
      {"Level", e_ConditionType::Level},
      {"Strength", e_ConditionType::Strength},
      {"Fortitude", e_ConditionType::Fortitude},
      {"Insight", e_ConditionType::Insight},
      {"Combat", e_ConditionType::Combat},
      {"Sailing", e_ConditionType::Sailing},
      {"Fishing", e_ConditionType::Fishing},
      {"Foraging", e_ConditionType::Foraging},
      {"Exploring", e_ConditionType::Exploring},
      {"Gunnery", e_ConditionType::Gunnery},
      {"Medicine", e_ConditionType::Medicine},
      {"Carpentry", e_ConditionType::Carpentry},
      {"Persuade", e_ConditionType::Persuade},
      {"Intimidate", e_ConditionType::Intimidate},
      {"Itembuff", e_ConditionType::Itembuff},
      {"Cargo", e_ConditionType::Cargo},
      {"SubClass", e_ConditionType::SubClass},
      {"MainClass", e_ConditionType::MainClass},
  });
};

}  // namespace tidebook
