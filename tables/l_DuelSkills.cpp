/*
 * Looks up an effect in a skill's two slots. Slot 1 is tested first, so if both hold it with X1 =
 * 5 and X2 = 3, Get_XPoint gives 5.
 */
#include "tables/l_DuelSkills.h"

namespace tidebook {

bool l_DuelSkills::Have_Type(e_SkillEffectType type) const {
  return skillEffect1 == type || skillEffect2 == type;
}

std::int32_t l_DuelSkills::Get_XPoint(e_SkillEffectType type) const {
  if (skillEffect1 == type) return skillEffectValueX1;
  if (skillEffect2 == type) return skillEffectValueX2;
  return 0;
}

std::int32_t l_DuelSkills::Get_YPoint(e_SkillEffectType type) const {
  if (skillEffect1 == type) return skillEffectValueY1;
  if (skillEffect2 == type) return skillEffectValueY2;
  return 0;
}

}  // namespace tidebook
