#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/utility/GameUtility.h"
#include "tables/RandomRange.h"
#include "tables/RowIndex.h"
#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// One row per class and level. Level-1 rows are what captains and recruits start from; a higher
// row holds what each stat rises by on reaching that level.
class l_Sailor : public TableRows<l_Sailor> {
 public:
  static constexpr std::string_view TableName = "l_Sailor";

  std::int32_t Id() const { return id; }
  e_ClassType ClassID() const { return classID; }
  std::int32_t Lv() const { return lv; }
  std::int32_t NeedExp() const { return needExp; }
  std::int32_t Strength() const { return strength; }
  std::int32_t Fortitude() const { return fortitude; }
  std::int32_t Insight() const { return insight; }
  std::int32_t Combat() const { return combat; }
  std::int32_t Sailing() const { return sailing; }
  std::int32_t Fishing() const { return fishing; }
  std::int32_t Foraging() const { return foraging; }
  std::int32_t Exploring() const { return exploring; }
  std::int32_t Gunnery() const { return gunnery; }
  std::int32_t Medicine() const { return medicine; }
  std::int32_t Carpentry() const { return carpentry; }
  std::int32_t Persuade() const { return persuade; }
  std::int32_t Intimidate() const { return intimidate; }
  std::int32_t Luck() const { return luck; }
  std::int32_t MaxCrew() const { return maxCrew; }
  std::int32_t MaxMorale() const { return maxMorale; }
  std::int32_t CaptainEffectID() const { return captainEffectID; }
  std::int32_t ActiveSkillID() const { return activeSkillID; }
  std::int32_t PassiveSkillID() const { return passiveSkillID; }

  // Every level-1 row, in file order.
  static std::vector<const l_Sailor*> GetBaseSailorList();
  // A level-1 row drawn uniformly: the class and base of a new recruit. Throws TableError when
  // the table has no level-1 row.
  static const l_Sailor& GetRandom(const RandomRange& random = GameUtility::Random);
  // The first row of the same class one level up; nullptr for no row or at the top level.
  static const l_Sailor* GetNext(const l_Sailor* table);
  // The first row of the same class one level down; nullptr for no row or at level 1.
  static const l_Sailor* GetPrevious(const l_Sailor* table);
  // The first row of the same class level_count levels away; nullptr when there is none.
  static const l_Sailor* GetLevel(const l_Sailor* table, std::int32_t level_count);

  // Also indexes the rows by class and level, for the level look-ups above.
  static void LoadFromCSV(std::string_view csv, std::string_view source_name = {});
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("ClassID"), self.classID);
    visit(TableColumn("Lv"), self.lv);
    visit(TableColumn("NeedExp"), self.needExp);
    visit(TableColumn("Strength"), self.strength);
    visit(TableColumn("Fortitude"), self.fortitude);
    visit(TableColumn("Insight"), self.insight);
    visit(TableColumn("Combat"), self.combat);
    visit(TableColumn("Sailing"), self.sailing);
    visit(TableColumn("Fishing"), self.fishing);
    visit(TableColumn("Foraging"), self.foraging);
    visit(TableColumn("Exploring"), self.exploring);
    visit(TableColumn("Gunnery"), self.gunnery);
    visit(TableColumn("Medicine"), self.medicine);
    visit(TableColumn("Carpentry"), self.carpentry);
    visit(TableColumn("Persuade"), self.persuade);
    visit(TableColumn("Intimidate"), self.intimidate);
    visit(TableColumn("Luck"), self.luck);
    visit(TableColumn("MaxCrew"), self.maxCrew);
    visit(TableColumn("MaxMorale"), self.maxMorale);
    visit(TableColumn("CaptainEffectID").Names("l_Effect", TableColumn::NoRow::ZeroOrBelow), self.captainEffectID);
    visit(TableColumn("ActiveSkillID").Names("l_DuelSkills", TableColumn::NoRow::ZeroOrBelow), self.activeSkillID);
    visit(TableColumn("PassiveSkillID").Names("l_DuelSkills", TableColumn::NoRow::ZeroOrBelow), self.passiveSkillID);
  }

 private:
  using ClassLevel = std::pair<std::int64_t, std::int64_t>;
  static const l_Sailor* LevelOfClass(e_ClassType class_id, std::int64_t level);

  std::int32_t id = 0;
  e_ClassType classID{};
  std::int32_t lv = 0;
  std::int32_t needExp = 0;
  std::int32_t strength = 0;
  std::int32_t fortitude = 0;
  std::int32_t insight = 0;
  std::int32_t combat = 0;
  std::int32_t sailing = 0;
  std::int32_t fishing = 0;
  std::int32_t foraging = 0;
  std::int32_t exploring = 0;
  std::int32_t gunnery = 0;
  std::int32_t medicine = 0;
  std::int32_t carpentry = 0;
  std::int32_t persuade = 0;
  std::int32_t intimidate = 0;
  std::int32_t luck = 0;
  std::int32_t maxCrew = 0;
  std::int32_t maxMorale = 0;
  std::int32_t captainEffectID = 0;
  std::int32_t activeSkillID = 0;
  std::int32_t passiveSkillID = 0;

  static inline RowIndex<ClassLevel> by_class_level_;
};

}  // namespace tidebook
