/*
 * Holds a duel opponent row: its name, class and asset, attack and defence bounds with their
 * intervals, and a link to a duel skill. Columns pairs each header name with its field; as Self
 * may be const or mutable, one list serves visitors that write a row and those that only read it.
 * The accessors hand back the stored values without adjusting them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// Duel opponents: an event's duel choice or a class's revolt names one.
class l_Enemy : public TableRows<l_Enemy> {
 public:
  static constexpr std::string_view TableName = "l_Enemy";

  std::int32_t ID() const { return iD; }
  std::int32_t EnemyNameLID() const { return enemyNameLID; }
  e_ClassType EnemyClassType() const { return enemyClassType; }
  const std::string& EnemyAsset() const { return enemyAsset; }
  // The bounds are kept as read, Max before Min as in the file; the accessors neither reorder nor
  // clamp them.
  std::int32_t MaxAtt() const { return maxAtt; }
  std::int32_t MinAtt() const { return minAtt; }
  std::int32_t MaxAttInterval() const { return maxAttInterval; }
  std::int32_t MinAttInterval() const { return minAttInterval; }
  std::int32_t MaxDef() const { return maxDef; }
  std::int32_t MinDef() const { return minDef; }
  std::int32_t MaxDefInterval() const { return maxDefInterval; }
  std::int32_t MinDefInterval() const { return minDefInterval; }
  std::int32_t SkillID() const { return skillID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("EnemyNameLID").ShownText(), self.enemyNameLID);
    visit(TableColumn("EnemyClassType"), self.enemyClassType);
    visit(TableColumn("EnemyAsset"), self.enemyAsset);
    visit(TableColumn("MaxAtt"), self.maxAtt);
    visit(TableColumn("MinAtt"), self.minAtt);
    visit(TableColumn("MaxAttInterval"), self.maxAttInterval);
    visit(TableColumn("MinAttInterval"), self.minAttInterval);
    visit(TableColumn("MaxDef"), self.maxDef);
    visit(TableColumn("MinDef"), self.minDef);
    visit(TableColumn("MaxDefInterval"), self.maxDefInterval);
    visit(TableColumn("MinDefInterval"), self.minDefInterval);
    // The one column here that points to another table. Zero or a negative number stands for no
    // skill, so test for a positive SkillID before looking up the row.
    visit(TableColumn("SkillID").Names("l_DuelSkills", TableColumn::NoRow::ZeroOrBelow), self.skillID);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t enemyNameLID = 0;
  e_ClassType enemyClassType{};
  std::string enemyAsset;
  std::int32_t maxAtt = 0;
  std::int32_t minAtt = 0;
  std::int32_t maxAttInterval = 0;
  std::int32_t minAttInterval = 0;
  std::int32_t maxDef = 0;
  std::int32_t minDef = 0;
  std::int32_t maxDefInterval = 0;
  std::int32_t minDefInterval = 0;
  std::int32_t skillID = 0;
};

}  // namespace tidebook
