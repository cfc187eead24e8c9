#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ShipType.h"

namespace tidebook {

// One row per ship type: its picture and its name.
class l_ShipType : public TableRows<l_ShipType> {
 public:
  static constexpr std::string_view TableName = "l_ShipType";

  std::int32_t Id() const { return id; }
  e_ShipType ShipType() const { return shipType; }
  const std::string& DeckAssetName() const { return deckAssetName; }
  const std::string& ShipAssetname() const { return shipAssetname; }
  std::int32_t ShipNameLID() const { return shipNameLID; }

  // Rows by ShipType; absent until set-up calls ListToDictionary. The rows are copies,
  // so a reload of the table cannot leave them dangling.
  static const std::optional<std::map<e_ShipType, l_ShipType>>& Dic();
  // Throws TableError on the line of a second row with the same ShipType.
  static void ListToDictionary();
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id"), self.id);
    visit(TableColumn("ShipType").Key(), self.shipType);
    visit(TableColumn("DeckAssetName"), self.deckAssetName);
    visit(TableColumn("ShipAssetname"), self.shipAssetname);
    visit(TableColumn("ShipNameLID").ShownText(), self.shipNameLID);
  }

 private:
  std::int32_t id = 0;
  e_ShipType shipType{};
  std::string deckAssetName;
  std::string shipAssetname;
  std::int32_t shipNameLID = 0;
};

}  // namespace tidebook
