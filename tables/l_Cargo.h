/*
 * Describes a cargo good as a table row: texts by number, an icon name and a price. Columns pairs
 * each column with its field for whichever visitor is passed, while other code sees the values
 * through const accessors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Cargo goods a ship carries home and sells at the end of a voyage.
class l_Cargo : public TableRows<l_Cargo> {
 public:
  static constexpr std::string_view TableName = "l_Cargo";

  std::int32_t ID() const { return iD; }
  std::int32_t CargoNameLID() const { return cargoNameLID; }
  std::int32_t CargoDescLID() const { return cargoDescLID; }
  // Returns a reference into the row, so it must not be used after the row is gone; the integers
  // are returned as copies.
  const std::string& CargoIcon() const { return cargoIcon; }
  std::int32_t CargoPrice() const { return cargoPrice; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // The column and accessor are spelled ID while the field is iD; the column string is what
    // names it in the table.
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("CargoNameLID").ShownText(), self.cargoNameLID);
    visit(TableColumn("CargoDescLID").ShownText(), self.cargoDescLID);
    visit(TableColumn("CargoIcon"), self.cargoIcon);
    visit(TableColumn("CargoPrice"), self.cargoPrice);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t cargoNameLID = 0;
  std::int32_t cargoDescLID = 0;
  std::string cargoIcon;
  std::int32_t cargoPrice = 0;
};

}  // namespace tidebook
