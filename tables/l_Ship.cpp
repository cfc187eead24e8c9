#include "tables/l_Ship.h"

namespace tidebook {

std::vector<const l_Ship*> l_Ship::GetBaseShipList() {
  std::vector<const l_Ship*> rows;
  for (const l_Ship& row : Rows()) {
    if (row.Lv() == 1) rows.push_back(&row);
  }
  return rows;
}

const l_Ship* l_Ship::GetNext(const l_Ship* ship) {
  if (ship == nullptr) return nullptr;
  std::int64_t next_level = std::int64_t{ship->Lv()} + 1;
  return First(
      [&](const l_Ship& row) { return row.ShipType() == ship->ShipType() && row.Lv() == next_level; });
}

}  // namespace tidebook
