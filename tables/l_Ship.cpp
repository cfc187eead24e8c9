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

void l_Ship::SetFieldValues(l_Ship& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.shipType = values.Enum<e_ShipType>("ShipType");
  row.lv = values.Int("Lv");
  row.needCost = values.Int("NeedCost");
  row.needTime = values.Int("NeedTime");
  row.durability = values.Int("Durability");
  row.speed = values.Int("Speed");
  row.gun = values.Int("Gun");
  row.crew = values.Int("Crew");
  row.food = values.Int("Food");
  row.cargo = values.Int("Cargo");
  row.cannon = values.Int("Cannon");
  row.deck = values.Int("Deck");
  row.adBoost = values.Int("AdBoost");
}

}  // namespace tidebook
