/*
 * Registers the dump of l_Achievement, turning each loaded row into a JSON object. CaptainType and
 * AchievementType go through EnumName; the other values are passed on as their getters return
 * them.
 */
#include "tables/l_Achievement.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kAchievement("l_Achievement", TableDumpRegistry::RowsOf<l_Achievement>([](const l_Achievement& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"CaptainType", EnumName(row.CaptainType())},
      {"AchievementType", EnumName(row.AchievementType())},
      {"AchievementValue", row.AchievementValue()},
      {"AchievementGoal", row.AchievementGoal()},
      {"AchievementLID", row.AchievementLID()}};
}));

}  // namespace
}  // namespace tidebook
