#pragma once

namespace tidebook {

// Whether a duel skill is used or always on.
enum class e_DuelSkillType {
  ActiveSkill = 1,
  PassiveSkill = 2,
};

}  // namespace tidebook
