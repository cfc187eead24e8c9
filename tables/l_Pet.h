/*
 * Defines the pet row: numeric gift settings, two text ids and an asset name, all private and read
 * through getters. Columns is the single description of the layout, passing a visitor each column
 * with its field. A new field needs an entry there, at its place in the file, to be seen by
 * visitors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Pets and the weights and sizes of their gifts.
class l_Pet : public TableRows<l_Pet> {
 public:
  static constexpr std::string_view TableName = "l_Pet";

  std::int32_t ID() const { return iD; }
  std::int32_t PetNameLID() const { return petNameLID; }
  std::int32_t PetDescLID() const { return petDescLID; }
  std::int32_t RateGold() const { return rateGold; }
  std::int32_t RateFood() const { return rateFood; }
  std::int32_t RateMorale() const { return rateMorale; }
  std::int32_t RateShipHp() const { return rateShipHp; }
  std::int32_t Gold() const { return gold; }
  std::int32_t Food() const { return food; }
  std::int32_t Morale() const { return morale; }
  std::int32_t ShipHp() const { return shipHp; }
  // Refers to the string inside the row, so copy it if it must outlive the loaded rows.
  const std::string& PetAssetName() const { return petAssetName; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Marks ID as the key; the same list serves const and mutable rows because Self is deduced.
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("PetNameLID").ShownText(), self.petNameLID);
    visit(TableColumn("PetDescLID").ShownText(), self.petDescLID);
    visit(TableColumn("RateGold"), self.rateGold);
    visit(TableColumn("RateFood"), self.rateFood);
    visit(TableColumn("RateMorale"), self.rateMorale);
    visit(TableColumn("RateShipHp"), self.rateShipHp);
    visit(TableColumn("Gold"), self.gold);
    visit(TableColumn("Food"), self.food);
    // Morale and ShipHp are marked as percentages, while Gold and Food are plain amounts.
    visit(TableColumn("Morale").Percent(), self.morale);
    visit(TableColumn("ShipHp").Percent(), self.shipHp);
    visit(TableColumn("PetAssetName"), self.petAssetName);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t petNameLID = 0;
  std::int32_t petDescLID = 0;
  std::int32_t rateGold = 0;
  std::int32_t rateFood = 0;
  std::int32_t rateMorale = 0;
  std::int32_t rateShipHp = 0;
  std::int32_t gold = 0;
  std::int32_t food = 0;
  std::int32_t morale = 0;
  std::int32_t shipHp = 0;
  std::string petAssetName;
};

}  // namespace tidebook
