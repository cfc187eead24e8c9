/*
 * Fills an achievement row from one CSV record, asking for each value by column name, so the order
 * of these lines does not matter.
 */
#include "tables/l_Achievement.h"

namespace tidebook {

void l_Achievement::SetFieldValues(l_Achievement& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.captainType = values.Enum<e_ClassType>("CaptainType");
  row.achievementType = values.Enum<e_AchievementType>("AchievementType");
  row.achievementValue = values.Int("AchievementValue");
  row.achievementGoal = values.Int("AchievementGoal");
  row.achievementLID = values.Int("AchievementLID");
}

}  // namespace tidebook
