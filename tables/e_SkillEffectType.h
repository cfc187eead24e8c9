/*
 * Defines the effects a duel skill slot can have and gives each a text name through EnumNames. The
 * strings match the enumerators letter for letter, so renaming one side alone changes which text
 * stands for the effect.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// What one slot of a duel skill does.
enum class e_SkillEffectType : std::int32_t {
  // An explicit None has the number 1, so an empty slot and a never-filled field, which holds 0,
  // are different values.
  None = 1,
  Attack = 2,
  Block = 3,
  Evade = 4,
  Bleed = 5,
  DrunkenBonus = 6,
  AttToBlockBonus = 7,
  BlockToBlockBonus = 8,
  BlockToAttBonus = 9,
  GunneryBonus = 10,
  AntiBlockBonus = 11,
  MoralePenalty = 12,
  Dice6Bonus = 13,
  Reroll = 14,
};

template <>
struct EnumNames<e_SkillEffectType> {
  static constexpr std::string_view TypeName = "e_SkillEffectType";
  // The array length is deduced from the list. Entries follow the enum's order without gaps, so
  // Reroll, number 14, sits at index 13.
  static constexpr std::array entries = std::to_array<EnumEntry<e_SkillEffectType>>({
      {"None", e_SkillEffectType::None},
      {"Attack", e_SkillEffectType::Attack},
      {"Block", e_SkillEffectType::Block},
      {"Evade", e_SkillEffectType::Evade},
      {"Bleed", e_SkillEffectType::Bleed},
      {"DrunkenBonus", e_SkillEffectType::DrunkenBonus},
      {"AttToBlockBonus", e_SkillEffectType::AttToBlockBonus},
      {"BlockToBlockBonus", e_SkillEffectType::BlockToBlockBonus},
      {"BlockToAttBonus", e_SkillEffectType::BlockToAttBonus},
      {"GunneryBonus", e_SkillEffectType::GunneryBonus},
      {"AntiBlockBonus", e_SkillEffectType::AntiBlockBonus},
      {"MoralePenalty", e_SkillEffectType::MoralePenalty},
      {"Dice6Bonus", e_SkillEffectType::Dice6Bonus},
      {"Reroll", e_SkillEffectType::Reroll},
  });
};

}  // namespace tidebook
