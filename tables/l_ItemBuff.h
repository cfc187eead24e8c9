/*
 * Describes the item and condition rows and keeps one special row at hand. Columns pairs each
 * column description with its field for whatever visitor the caller supplies. GetStarving searches
 * the loaded rows until one matches, then answers from a copy held by the calling thread. A search
 * that finds nothing is not remembered, so the next call searches again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_BuffType.h"

namespace tidebook {

// Items a sailor carries and the conditions (diseases, injuries, curses) he can suffer, with the
// effects each applies while held.
class l_ItemBuff : public TableRows<l_ItemBuff> {
 public:
  static constexpr std::string_view TableName = "l_ItemBuff";

  std::int32_t Id() const { return id; }
  std::int32_t BuffNameLID() const { return buffNameLID; }
  std::int32_t BuffDescriptionLID() const { return buffDescriptionLID; }
  e_BuffType BuffType() const { return buffType; }
  const std::string& IconName() const { return iconName; }
  std::int32_t EffectId1() const { return effectId1; }
  std::int32_t EffectId2() const { return effectId2; }
  std::int32_t EffectId3() const { return effectId3; }
  std::int32_t NaturalCureSail() const { return naturalCureSail; }
  std::int32_t NaturalCureDay() const { return naturalCureDay; }
  std::int32_t ClinicCureCost() const { return clinicCureCost; }
  std::int32_t ClinicCureTime() const { return clinicCureTime; }
  std::int32_t Loyalty() const { return loyalty; }

  // The first Starving row, looked up once and kept for the run; nullptr while there is none.
  static const l_ItemBuff* GetStarving();
  // Hides the base class's Unload so that the calling thread's Starving copy goes together with
  // the rows. Calling the base version directly would leave that copy in place, and GetStarving
  // would keep returning it.
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("BuffNameLID").ShownText(), self.buffNameLID);
    visit(TableColumn("BuffDescriptionLID").ShownText(), self.buffDescriptionLID);
    visit(TableColumn("BuffType"), self.buffType);
    visit(TableColumn("IconName"), self.iconName);
    // The three effect columns are marked as naming rows of l_Effect, with zero or a negative
    // number meaning no effect. The fields' default of 0 therefore already reads as no effect.
    visit(TableColumn("EffectId1").Names("l_Effect", TableColumn::NoRow::ZeroOrBelow), self.effectId1);
    visit(TableColumn("EffectId2").Names("l_Effect", TableColumn::NoRow::ZeroOrBelow), self.effectId2);
    visit(TableColumn("EffectId3").Names("l_Effect", TableColumn::NoRow::ZeroOrBelow), self.effectId3);
    visit(TableColumn("NaturalCureSail"), self.naturalCureSail);
    visit(TableColumn("NaturalCureDay"), self.naturalCureDay);
    visit(TableColumn("ClinicCureCost"), self.clinicCureCost);
    visit(TableColumn("ClinicCureTime"), self.clinicCureTime);
    visit(TableColumn("Loyalty"), self.loyalty);
  }

 private:
  std::int32_t id = 0;
  std::int32_t buffNameLID = 0;
  std::int32_t buffDescriptionLID = 0;
  e_BuffType buffType{};
  std::string iconName;
  std::int32_t effectId1 = 0;
  std::int32_t effectId2 = 0;
  std::int32_t effectId3 = 0;
  std::int32_t naturalCureSail = 0;
  std::int32_t naturalCureDay = 0;
  std::int32_t clinicCureCost = 0;
  std::int32_t clinicCureTime = 0;
  std::int32_t loyalty = 0;
};

}  // namespace tidebook
