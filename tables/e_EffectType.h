/*
 * Numbers the stats an effect can change, 1 to 46, and gives each its spelling through EnumNames.
 * The numbers carry structure: a run of single stats, the same run again with the Crew_ prefix,
 * further modifiers, the ship stats, and None at the end. A member inserted among them would shift
 * the later numbers and break that pattern.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Every stat an effect can change. Durability to Cargo (40 to 45) are ship stats; the rest belong to sailors.
enum class e_EffectType : std::int32_t {
  // Strength to Intimidate, 1 to 13, match the order of the same names in e_ConditionType, where
  // they start at 13: Combat is 4 here and 16 there.
  Strength = 1,
  Fortitude = 2,
  Insight = 3,
  Combat = 4,
  Sailing = 5,
  Fishing = 6,
  Foraging = 7,
  Exploring = 8,
  Gunnery = 9,
  Medicine = 10,
  Carpentry = 11,
  Persuade = 12,
  Intimidate = 13,
  AllDice = 14,
  // Each Crew_ member is its counterpart above plus 14: Crew_Strength is 1 + 14 = 15 and
  // Crew_AllDice is 14 + 14 = 28. The distance holds only while both runs keep the same order and
  // length.
  Crew_Strength = 15,
  Crew_Fortitude = 16,
  Crew_Insight = 17,
  Crew_Combat = 18,
  Crew_Sailing = 19,
  Crew_Fishing = 20,
  Crew_Foraging = 21,
  Crew_Exploring = 22,
  Crew_Gunnery = 23,
  Crew_Medicine = 24,
  Crew_Carpentry = 25,
  Crew_Persuade = 26,
  Crew_Intimidate = 27,
  Crew_AllDice = 28,
  MaxCrew = 29,
  CargoGold = 30,
  Food_Consume = 31,
  Food_Morale = 32,
  Earn_Morale = 33,
  Luck = 34,
  Ship_HP = 35,
  Refuse = 36,
  Morale = 37,
  Leave = 38,
  DecreseRevolt = 39,
  Durability = 40,
  Speed = 41,
  Gun = 42,
  // Crew, the ship stat at 43, is a different member from MaxCrew at 29; likewise Food at 44 is
  // not one of the Food_ members at 31 and 32.
  Crew = 43,
  Food = 44,
  Cargo = 45,
  // None is the last number, not 0, so a zero-initialised value is no member and a test for None
  // won't catch it.
  None = 46,
};

template <>
struct EnumNames<e_EffectType> {
  static constexpr std::string_view TypeName = "e_EffectType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_EffectType>>({
      {"Strength", e_EffectType::Strength},
      {"Fortitude", e_EffectType::Fortitude},
      {"Insight", e_EffectType::Insight},
      {"Combat", e_EffectType::Combat},
      {"Sailing", e_EffectType::Sailing},
      {"Fishing", e_EffectType::Fishing},
      {"Foraging", e_EffectType::Foraging},
      {"Exploring", e_EffectType::Exploring},
      {"Gunnery", e_EffectType::Gunnery},
      {"Medicine", e_EffectType::Medicine},
      {"Carpentry", e_EffectType::Carpentry},
      {"Persuade", e_EffectType::Persuade},
      {"Intimidate", e_EffectType::Intimidate},
      {"AllDice", e_EffectType::AllDice},
      {"Crew_Strength", e_EffectType::Crew_Strength},
      {"Crew_Fortitude", e_EffectType::Crew_Fortitude},
      {"Crew_Insight", e_EffectType::Crew_Insight},
      {"Crew_Combat", e_EffectType::Crew_Combat},
      {"Crew_Sailing", e_EffectType::Crew_Sailing},
      {"Crew_Fishing", e_EffectType::Crew_Fishing},
      {"Crew_Foraging", e_EffectType::Crew_Foraging},
      {"Crew_Exploring", e_EffectType::Crew_Exploring},
      {"Crew_Gunnery", e_EffectType::Crew_Gunnery},
      {"Crew_Medicine", e_EffectType::Crew_Medicine},
      {"Crew_Carpentry", e_EffectType::Crew_Carpentry},
      {"Crew_Persuade", e_EffectType::Crew_Persuade},
      {"Crew_Intimidate", e_EffectType::Crew_Intimidate},
      {"Crew_AllDice", e_EffectType::Crew_AllDice},
      {"MaxCrew", e_EffectType::MaxCrew},
      {"CargoGold", e_EffectType::CargoGold},
      {"Food_Consume", e_EffectType::Food_Consume},
      {"Food_Morale", e_EffectType::Food_Morale},
      {"Earn_Morale", e_EffectType::Earn_Morale},
      {"Luck", e_EffectType::Luck},
      {"Ship_HP", e_EffectType::Ship_HP},
      {"Refuse", e_EffectType::Refuse},
      {"Morale", e_EffectType::Morale},
      {"Leave", e_EffectType::Leave},
      {"DecreseRevolt", e_EffectType::DecreseRevolt},
      {"Durability", e_EffectType::Durability},
      {"Speed", e_EffectType::Speed},
      {"Gun", e_EffectType::Gun},
      {"Crew", e_EffectType::Crew},
      {"Food", e_EffectType::Food},
      {"Cargo", e_EffectType::Cargo},
      {"None", e_EffectType::None},
  });
};

}  // namespace tidebook
