/*
 * Registers the converter that writes an l_DuelSkills row as one JSON object, with its two effect
 * slots flattened into numbered keys.
 */
#include "tables/l_DuelSkills.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kDuelSkills("l_DuelSkills", TableDumpRegistry::RowsOf<l_DuelSkills>([](const l_DuelSkills& row) {
  // ordered_json keeps the keys in the order listed here, where plain nlohmann::json would sort
  // them, so moving a line changes the output.
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"SkillType", EnumName(row.SkillType())},
      {"SkillNameLID", row.SkillNameLID()},
      {"SkillDescLID", row.SkillDescLID()},
      {"SkillEffect1", EnumName(row.SkillEffect1())},
      {"SkillEffectValueX1", row.SkillEffectValueX1()},
      {"SkillEffectValueY1", row.SkillEffectValueY1()},
      {"SkillEffect2", EnumName(row.SkillEffect2())},
      {"SkillEffectValueX2", row.SkillEffectValueX2()},
      {"SkillEffectValueY2", row.SkillEffectValueY2()},
      {"TPType", EnumName(row.TPType())},
      {"TP", row.TP()},
      {"SkillIcon", row.SkillIcon()},
      {"Sound", row.Sound()},
      {"GuideContentsID", row.GuideContentsID()}};
}));

}  // namespace
}  // namespace tidebook
