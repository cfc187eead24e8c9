/*
 * Registers the l_Enemy row converter, in which each Max column comes before its Min partner.
 */
#include "tables/l_Enemy.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kEnemy("l_Enemy", TableDumpRegistry::RowsOf<l_Enemy>([](const l_Enemy& row) {
  // The key order is part of the output: MaxAtt, MinAtt, then the two AttInterval columns, and the
  // same pattern again for Def.
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"EnemyNameLID", row.EnemyNameLID()},
      {"EnemyClassType", EnumName(row.EnemyClassType())},
      {"EnemyAsset", row.EnemyAsset()},
      {"MaxAtt", row.MaxAtt()},
      {"MinAtt", row.MinAtt()},
      {"MaxAttInterval", row.MaxAttInterval()},
      {"MinAttInterval", row.MinAttInterval()},
      {"MaxDef", row.MaxDef()},
      {"MinDef", row.MinDef()},
      {"MaxDefInterval", row.MaxDefInterval()},
      {"MinDefInterval", row.MinDefInterval()},
      {"SkillID", row.SkillID()}};
}));

}  // namespace
}  // namespace tidebook
