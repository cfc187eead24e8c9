#pragma once

namespace tidebook {

// What one slot of a duel skill does.
enum class e_SkillEffectType {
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

}  // namespace tidebook
