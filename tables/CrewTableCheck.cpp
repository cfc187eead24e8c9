/*
 * Checks crew, skill, item, ship and morale rows for relations that span several rows or tables.
 * Run calls five groups that share only the problem list, so their order decides no more than the
 * order of the report. Where a row is missed in another table and reported here, Loaded is asked
 * first, so that a table that failed to load does not turn each row pointing into it into a
 * further problem.
 */
#include "tables/CrewTableCheck.h"

#include <cstdint>
#include <string>

#include "tables/TableCheckSupport.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_GuideContents.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_NamePool.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"

namespace tidebook {

using namespace table_check;

namespace {

// The morale levels l_BaseMoraleCheck must cover.
constexpr std::int32_t kFirstMoraleLevel = 1;
constexpr std::int32_t kLastMoraleLevel = 6;

std::set<std::int32_t> EnemyIds() {
  return KeysOf<l_Enemy>([](const l_Enemy& row) { return row.ID(); });
}

}  // namespace

// A group that finds problems does not stop the ones after it, so one run reports them all.
void CrewTableCheck::Run(TableProblemList& problems) {
  CheckSailors(problems);
  CheckRecruitableClasses(problems);
  CheckSkillsAndEnemies(problems);
  CheckItemsAndShips(problems);
  CheckMoraleAndPets(problems);
}

// The set folds several base rows of one class into one entry, so CheckRecruitableClasses reports
// on a class once.
std::set<e_ClassType> CrewTableCheck::RecruitableClasses() {
  std::set<e_ClassType> classes;
  for (const l_Sailor* row : l_Sailor::GetBaseSailorList()) classes.insert(row->ClassID());
  return classes;
}

void CrewTableCheck::CheckSailors(TableProblemList& problems) {
  for (const l_Sailor& row : l_Sailor::Rows()) {
    // Level 1 is the bottom of the ladder and needs no row below it.
    if (row.Lv() > 1 && l_Sailor::GetPrevious(&row) == nullptr) {
      problems.AddAt(row, "level " + std::to_string(row.Lv()) + " of class " + EnumName(row.ClassID()) +
                              " has no row for the level below, so no sailor can reach it");
    }
  }
  // An unloaded table would have an empty list too; only a loaded one without base rows is a
  // problem of its content.
  if (Loaded<l_Sailor>() && l_Sailor::GetBaseSailorList().empty()) {
    problems.AddToTable<l_Sailor>("no level-1 row: no captain or recruit can be made");
  }
}

void CrewTableCheck::CheckRecruitableClasses(TableProblemList& problems) {
  if (!Loaded<l_Sailor>()) return;
  const std::set<std::int32_t> enemies = EnemyIds();
  for (e_ClassType class_id : RecruitableClasses()) {
    const std::string name = EnumName(class_id);
    // base is dereferenced below without a null test. That rests on the class coming from
    // GetBaseSailorList, whose rows must be level-1 rows; change the two together.
    const l_Sailor* base =
        l_Sailor::First([&](const l_Sailor& row) { return row.ClassID() == class_id && row.Lv() == 1; });
    // Null here means either no such row or no loaded table, and only the first is reported.
    const l_Class* class_row = l_Class::First([&](const l_Class& row) { return row.ClassID() == class_id; });
    if (Loaded<l_Class>() && class_row == nullptr) {
      problems.AddAt(*base, "class " + name + " can be recruited but has no l_Class row");
    }
    if (Loaded<l_SailorAsset>() && l_SailorAsset::First([&](const l_SailorAsset& row) {
                                     return row.ClassID() == class_id;
                                   }) == nullptr) {
      problems.AddAt(*base, "class " + name + " can be recruited but has no l_SailorAsset picture");
    }
    // The pool and enemy ids stand in the class row, so without it nothing is left to check. The
    // picture check comes earlier because it needs only the class id.
    if (class_row == nullptr) continue;
    const std::int32_t pool = class_row->SailorNamePoolID();
    if (Loaded<l_NamePool>() &&
        l_NamePool::First([&](const l_NamePool& row) { return row.PoolID() == pool; }) == nullptr) {
      problems.AddAt(*class_row, "class " + name + " can be recruited but its SailorNamePoolID " +
                                     std::to_string(pool) + " has no l_NamePool entry");
    }
    RequireId<l_Enemy>(problems, *class_row, "RevoltAI", class_row->RevoltAI(), enemies);
  }
}

void CrewTableCheck::CheckSkillsAndEnemies(TableProblemList& problems) {
  // A skill's guide link opens the combat skill topic at that page; 0 opens its first page.
  for (const l_DuelSkills& row : l_DuelSkills::Rows()) {
    if (row.GuideContentsID() == 0 || !Loaded<l_GuideContents>()) continue;
    const l_GuideContents* page = l_GuideContents::First(
        [&](const l_GuideContents& contents) { return contents.Id() == row.GuideContentsID(); });
    // Existing is not enough: an id that names a page of another category is reported too, since
    // the link opens the CombatSkill topic.
    if (page == nullptr) {
      problems.AddAt(
          row, "GuideContentsID " + std::to_string(row.GuideContentsID()) + " names no l_GuideContents row");
    } else if (page->GuideCategory() != e_GuideCategory::CombatSkill) {
      problems.AddAt(row, "GuideContentsID " + std::to_string(row.GuideContentsID()) + " is a page of " +
                              EnumName(page->GuideCategory()) + ", the skill link opens CombatSkill");
    }
  }
}

void CrewTableCheck::CheckItemsAndShips(TableProblemList& problems) {
  // One Starving row anywhere in the table is enough.
  if (Loaded<l_ItemBuff>() && l_ItemBuff::First([](const l_ItemBuff& row) {
                                return row.BuffType() == e_BuffType::Starving;
                              }) == nullptr) {
    problems.AddToTable<l_ItemBuff>("no Starving row: a sailor without food cannot starve");
  }

  // Gathered once for all ships. The Loaded test inside the loop keeps an unloaded l_ShipType from
  // making every ship a problem.
  const auto ship_types = KeysOf<l_ShipType>([](const l_ShipType& row) { return row.ShipType(); });
  for (const l_Ship& row : l_Ship::Rows()) {
    if (Loaded<l_ShipType>() && !ship_types.contains(row.ShipType())) {
      problems.AddAt(row, "ShipType " + EnumName(row.ShipType()) + " has no l_ShipType row");
    }
    // Only the level directly below is looked for. For a ship type with levels 1, 3 and 4, level 3
    // is reported and level 4 is not, because it finds level 3; one gap gives one problem.
    if (row.Lv() > 1 && l_Ship::First([&](const l_Ship& lower) {
                          return lower.ShipType() == row.ShipType() && lower.Lv() == row.Lv() - 1;
                        }) == nullptr) {
      problems.AddAt(row, "level " + std::to_string(row.Lv()) + " of ship " + EnumName(row.ShipType()) +
                              " has no row for the level below, so no ship can reach it");
    }
  }
  if (Loaded<l_Ship>() && l_Ship::GetBaseShipList().empty()) {
    problems.AddToTable<l_Ship>("no level-1 row: a new story would have no ship");
  }
}

void CrewTableCheck::CheckMoraleAndPets(TableProblemList& problems) {
  if (Loaded<l_BaseMoraleCheck>()) {
    const auto levels = KeysOf<l_BaseMoraleCheck>([](const l_BaseMoraleCheck& row) { return row.Id(); });
    // Both ends are included and each missing level gets its own problem: ids 1, 2, 4, 5 and 6
    // give one for level 3. Further ids, such as 7, are not looked at.
    for (std::int32_t level = kFirstMoraleLevel; level <= kLastMoraleLevel; ++level) {
      if (!levels.contains(level))
        problems.AddToTable<l_BaseMoraleCheck>("no row for morale level " + std::to_string(level));
    }
  }
}

}  // namespace tidebook
