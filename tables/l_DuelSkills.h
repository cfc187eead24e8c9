/*
 * Holds a duel skill row and the list that ties its column names to its fields. A visitor goes
 * through Columns to fill or read a row: Self is deduced, so a const row hands out read-only
 * fields and a mutable one can be written. The effect lookups then work on the two slots filled
 * that way. Their result 0 can mean a stored 0 as well as an effect the skill lacks, so a caller
 * that must tell these apart asks Have_Type first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_DuelSkillType.h"
#include "tables/e_SkillEffectType.h"
#include "tables/e_TPType.h"

namespace tidebook {

// Duel skills with two effect slots each.
class l_DuelSkills : public TableRows<l_DuelSkills> {
 public:
  // The SkillID column of l_Enemy refers to this table by the same string, so a rename has to
  // change both.
  static constexpr std::string_view TableName = "l_DuelSkills";

  std::int32_t Id() const { return id; }
  e_DuelSkillType SkillType() const { return skillType; }
  std::int32_t SkillNameLID() const { return skillNameLID; }
  std::int32_t SkillDescLID() const { return skillDescLID; }
  e_SkillEffectType SkillEffect1() const { return skillEffect1; }
  std::int32_t SkillEffectValueX1() const { return skillEffectValueX1; }
  std::int32_t SkillEffectValueY1() const { return skillEffectValueY1; }
  e_SkillEffectType SkillEffect2() const { return skillEffect2; }
  std::int32_t SkillEffectValueX2() const { return skillEffectValueX2; }
  std::int32_t SkillEffectValueY2() const { return skillEffectValueY2; }
  e_TPType TPType() const { return tPType; }
  std::int32_t TP() const { return tP; }
  const std::string& SkillIcon() const { return skillIcon; }
  const std::string& Sound() const { return sound; }
  std::int32_t GuideContentsID() const { return guideContentsID; }

  // Whether either slot holds the effect.
  bool Have_Type(e_SkillEffectType type) const;
  // The X (Y) value of the first slot holding the effect, 0 when neither does.
  std::int32_t Get_XPoint(e_SkillEffectType type) const;
  // Picks the slot in the same order as Get_XPoint, so X and Y asked for one effect come from the
  // same slot.
  std::int32_t Get_YPoint(e_SkillEffectType type) const;

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("SkillType"), self.skillType);
    visit(TableColumn("SkillNameLID").ShownText(), self.skillNameLID);
    visit(TableColumn("SkillDescLID"), self.skillDescLID);
    visit(TableColumn("SkillEffect1"), self.skillEffect1);
    visit(TableColumn("SkillEffectValueX1"), self.skillEffectValueX1);
    visit(TableColumn("SkillEffectValueY1"), self.skillEffectValueY1);
    visit(TableColumn("SkillEffect2"), self.skillEffect2);
    visit(TableColumn("SkillEffectValueX2"), self.skillEffectValueX2);
    visit(TableColumn("SkillEffectValueY2"), self.skillEffectValueY2);
    visit(TableColumn("TPType"), self.tPType);
    visit(TableColumn("TP"), self.tP);
    visit(TableColumn("SkillIcon"), self.skillIcon);
    visit(TableColumn("Sound"), self.sound);
    visit(TableColumn("GuideContentsID"), self.guideContentsID);
  }

 private:
  std::int32_t id = 0;
  e_DuelSkillType skillType{};
  std::int32_t skillNameLID = 0;
  std::int32_t skillDescLID = 0;
  // Value-initialised, so an unfilled slot holds the enumeration's value 0, and Have_Type asked
  // for that value answers true.
  e_SkillEffectType skillEffect1{};
  std::int32_t skillEffectValueX1 = 0;
  std::int32_t skillEffectValueY1 = 0;
  e_SkillEffectType skillEffect2{};
  std::int32_t skillEffectValueX2 = 0;
  std::int32_t skillEffectValueY2 = 0;
  e_TPType tPType{};
  std::int32_t tP = 0;
  std::string skillIcon;
  std::string sound;
  std::int32_t guideContentsID = 0;
};

}  // namespace tidebook
