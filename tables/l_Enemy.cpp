/*
 * Fills an enemy row from one CSV line. Each value is fetched by column name, not by position, and
 * the names are those Columns lists, so renaming a column means changing it in both places.
 */
#include "tables/l_Enemy.h"

namespace tidebook {

void l_Enemy::SetFieldValues(l_Enemy& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.enemyNameLID = values.Int("EnemyNameLID");
  row.enemyClassType = values.Enum<e_ClassType>("EnemyClassType");
  row.enemyAsset = values.Text("EnemyAsset");
  row.maxAtt = values.Int("MaxAtt");
  row.minAtt = values.Int("MinAtt");
  row.maxAttInterval = values.Int("MaxAttInterval");
  row.minAttInterval = values.Int("MinAttInterval");
  row.maxDef = values.Int("MaxDef");
  row.minDef = values.Int("MinDef");
  row.maxDefInterval = values.Int("MaxDefInterval");
  row.minDefInterval = values.Int("MinDefInterval");
  row.skillID = values.Int("SkillID");
}

}  // namespace tidebook
