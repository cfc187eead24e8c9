#include "tables/l_ShipType.h"

#include "tables/RowsByKey.h"

namespace tidebook {

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<e_ShipType, l_ShipType>>& Dictionary() {
  static std::optional<std::map<e_ShipType, l_ShipType>> dic;
  return dic;
}

}  // namespace

const std::optional<std::map<e_ShipType, l_ShipType>>& l_ShipType::Dic() { return Dictionary(); }

void l_ShipType::ListToDictionary() {
  Dictionary() = RowsByKey<l_ShipType, e_ShipType>([](const l_ShipType& row) { return row; });
}

void l_ShipType::Unload() {
  TableRows<l_ShipType>::Unload();
  Dictionary().reset();
}

}  // namespace tidebook
