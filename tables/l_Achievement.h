/*
 * Holds one achievement per row as typed, read-only data. TableRows takes the row class as its own
 * template argument and so can work with this type directly. Columns lists the columns once and
 * hands each one, with its field, to a visitor, which can reach the private fields only because
 * Columns is a member.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_AchievementType.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// Achievements of each captain class: what is counted and the goal.
class l_Achievement : public TableRows<l_Achievement> {
 public:
  static constexpr std::string_view TableName = "l_Achievement";

  std::int32_t Id() const { return id; }
  e_ClassType CaptainType() const { return captainType; }
  e_AchievementType AchievementType() const { return achievementType; }
  std::int32_t AchievementValue() const { return achievementValue; }
  std::int32_t AchievementGoal() const { return achievementGoal; }
  std::int32_t AchievementLID() const { return achievementLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Self may be const or not, so the same list serves a visitor that reads the fields and one
    // that writes them.
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("CaptainType"), self.captainType);
    visit(TableColumn("AchievementType"), self.achievementType);
    visit(TableColumn("AchievementValue"), self.achievementValue);
    visit(TableColumn("AchievementGoal"), self.achievementGoal);
    visit(TableColumn("AchievementLID").ShownText(), self.achievementLID);
  }

 private:
  std::int32_t id = 0;
  // Braces set the enum to 0 until a value is stored.
  e_ClassType captainType{};
  e_AchievementType achievementType{};
  std::int32_t achievementValue = 0;
  std::int32_t achievementGoal = 0;
  std::int32_t achievementLID = 0;
};

}  // namespace tidebook
