#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/RowIndex.h"
#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ShipType.h"

namespace tidebook {

// One row per ship type and level. Level-1 rows are the ships every story starts with; a higher
// row holds the upgrade price and what each stat rises by.
class l_Ship : public TableRows<l_Ship> {
 public:
  static constexpr std::string_view TableName = "l_Ship";

  std::int32_t Id() const { return id; }
  e_ShipType ShipType() const { return shipType; }
  std::int32_t Lv() const { return lv; }
  std::int32_t NeedCost() const { return needCost; }
  std::int32_t NeedTime() const { return needTime; }
  std::int32_t Durability() const { return durability; }
  std::int32_t Speed() const { return speed; }
  std::int32_t Gun() const { return gun; }
  std::int32_t Crew() const { return crew; }
  std::int32_t Food() const { return food; }
  std::int32_t Cargo() const { return cargo; }
  std::int32_t Cannon() const { return cannon; }
  std::int32_t Deck() const { return deck; }
  std::int32_t AdBoost() const { return adBoost; }

  // Every level-1 row, in file order.
  static std::vector<const l_Ship*> GetBaseShipList();
  // The first row of the same type one level up; nullptr for no row or at the top level.
  static const l_Ship* GetNext(const l_Ship* ship);

  // Also indexes the rows by type and level, for GetNext.
  static void LoadFromCSV(std::string_view csv, std::string_view source_name = {});
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("ShipType"), self.shipType);
    visit(TableColumn("Lv"), self.lv);
    visit(TableColumn("NeedCost"), self.needCost);
    visit(TableColumn("NeedTime"), self.needTime);
    visit(TableColumn("Durability"), self.durability);
    visit(TableColumn("Speed"), self.speed);
    visit(TableColumn("Gun"), self.gun);
    visit(TableColumn("Crew"), self.crew);
    visit(TableColumn("Food"), self.food);
    visit(TableColumn("Cargo"), self.cargo);
    visit(TableColumn("Cannon"), self.cannon);
    visit(TableColumn("Deck"), self.deck);
    visit(TableColumn("AdBoost"), self.adBoost);
  }

 private:
  using TypeLevel = std::pair<std::int64_t, std::int64_t>;

  std::int32_t id = 0;
  e_ShipType shipType{};
  std::int32_t lv = 0;
  std::int32_t needCost = 0;
  std::int32_t needTime = 0;
  std::int32_t durability = 0;
  std::int32_t speed = 0;
  std::int32_t gun = 0;
  std::int32_t crew = 0;
  std::int32_t food = 0;
  std::int32_t cargo = 0;
  std::int32_t cannon = 0;
  std::int32_t deck = 0;
  std::int32_t adBoost = 0;

  static inline RowIndex<TypeLevel> by_type_level_;
};

}  // namespace tidebook
