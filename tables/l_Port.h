/*
 * Defines one port slot row, with its facility and slot types, its order and level, and the
 * numbers that go with them. The fields are private and change through Columns, which hands a
 * visitor each column description with a reference to the matching field. Getters give read access
 * afterwards. The same list works for reading a const row and for filling a mutable one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_FacilityType.h"
#include "tables/e_SlotType.h"

namespace tidebook {

// The port's facility slots: tavern and clinic slots in file order, with their prices and times.
class l_Port : public TableRows<l_Port> {
 public:
  static constexpr std::string_view TableName = "l_Port";

  std::int32_t Id() const { return id; }
  e_FacilityType FacilityType() const { return facilityType; }
  e_SlotType SlotType() const { return slotType; }
  std::int32_t SlotOrder() const { return slotOrder; }
  std::int32_t SlotLv() const { return slotLv; }
  std::int32_t UnlockCost() const { return unlockCost; }
  std::int32_t Cost() const { return cost; }
  std::int32_t Time() const { return time; }
  std::int32_t CureRate() const { return cureRate; }
  std::int32_t ADtime() const { return aDtime; }
  std::int32_t MaxStorage() const { return maxStorage; }
  std::int32_t Produce() const { return produce; }
  std::int32_t ProduceTime() const { return produceTime; }
  std::int32_t BoostTime() const { return boostTime; }
  // Returns a reference into the row, so it is valid only as long as that row stays loaded.
  const std::string& FacilityAssetname() const { return facilityAssetname; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Id alone is marked as the key; rows may share a facility type, slot type or level.
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("FacilityType"), self.facilityType);
    visit(TableColumn("SlotType"), self.slotType);
    visit(TableColumn("SlotOrder"), self.slotOrder);
    visit(TableColumn("SlotLv"), self.slotLv);
    visit(TableColumn("UnlockCost"), self.unlockCost);
    visit(TableColumn("Cost"), self.cost);
    visit(TableColumn("Time"), self.time);
    visit(TableColumn("CureRate"), self.cureRate);
    visit(TableColumn("ADtime"), self.aDtime);
    visit(TableColumn("MaxStorage"), self.maxStorage);
    visit(TableColumn("Produce"), self.produce);
    visit(TableColumn("ProduceTime"), self.produceTime);
    visit(TableColumn("BoostTime"), self.boostTime);
    visit(TableColumn("FacilityAssetname"), self.facilityAssetname);
  }

 private:
  std::int32_t id = 0;
  // The empty braces value-initialise both enums, so a row does not start with indeterminate types
  // before its columns are filled.
  e_FacilityType facilityType{};
  e_SlotType slotType{};
  std::int32_t slotOrder = 0;
  std::int32_t slotLv = 0;
  std::int32_t unlockCost = 0;
  std::int32_t cost = 0;
  std::int32_t time = 0;
  std::int32_t cureRate = 0;
  std::int32_t aDtime = 0;
  std::int32_t maxStorage = 0;
  std::int32_t produce = 0;
  std::int32_t produceTime = 0;
  std::int32_t boostTime = 0;
  std::string facilityAssetname;
};

}  // namespace tidebook
