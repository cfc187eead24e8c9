/*
 * Loads ships and indexes them by type and level, so that the next level is found without a scan.
 */
#include "tables/l_Ship.h"

#include <optional>

namespace tidebook {

void l_Ship::LoadFromCSV(std::string_view csv, std::string_view source_name) {
  ReadResult result = ReadRows(csv, source_name, [](const l_Ship&, const CsvRow&) {});
  // Holds positions into the rows, so it is built from the very list that Replace then installs.
  auto by_type_level = RowIndex<TypeLevel>::Of(std::span<const l_Ship>(result.rows), [](const l_Ship& row) {
    return std::optional<TypeLevel>({static_cast<std::int64_t>(row.shipType), row.lv});
  });
  Replace(std::move(result));
  by_type_level_ = std::move(by_type_level);
}

void l_Ship::Unload() {
  TableRows::Unload();
  // Without this, GetNext could use an old position on an emptied list.
  by_type_level_.Clear();
}

std::vector<const l_Ship*> l_Ship::GetBaseShipList() {
  std::vector<const l_Ship*> rows;
  for (const l_Ship& row : Rows()) {
    if (row.Lv() == 1) rows.push_back(&row);
  }
  return rows;
}

const l_Ship* l_Ship::GetNext(const l_Ship* ship) {
  if (ship == nullptr) return nullptr;
  // A level 3 ship looks for level 4 of its own type; the 64-bit sum cannot overflow.
  const std::size_t at = by_type_level_.Find({static_cast<std::int64_t>(ship->ShipType()), std::int64_t{ship->Lv()} + 1});
  return at == RowIndex<TypeLevel>::kNone ? nullptr : &Rows()[at];
}

}  // namespace tidebook
