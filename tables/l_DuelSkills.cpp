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

void l_DuelSkills::SetFieldValues(l_DuelSkills& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.skillType = values.Enum<e_DuelSkillType>("SkillType");
  row.skillNameLID = values.Int("SkillNameLID");
  row.skillDescLID = values.Int("SkillDescLID");
  row.skillEffect1 = values.Enum<e_SkillEffectType>("SkillEffect1");
  row.skillEffectValueX1 = values.Int("SkillEffectValueX1");
  row.skillEffectValueY1 = values.Int("SkillEffectValueY1");
  row.skillEffect2 = values.Enum<e_SkillEffectType>("SkillEffect2");
  row.skillEffectValueX2 = values.Int("SkillEffectValueX2");
  row.skillEffectValueY2 = values.Int("SkillEffectValueY2");
  row.tPType = values.Enum<e_TPType>("TPType");
  row.tP = values.Int("TP");
  row.skillIcon = values.Text("SkillIcon");
  row.sound = values.Text("Sound");
  row.guideContentsID = values.Int("GuideContentsID");
}

}  // namespace tidebook
