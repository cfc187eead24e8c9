/*
 * Fills a cargo row from one CSV record by column name, with the icon kept as text.
 */
#include "tables/l_Cargo.h"

namespace tidebook {

void l_Cargo::SetFieldValues(l_Cargo& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.cargoNameLID = values.Int("CargoNameLID");
  row.cargoDescLID = values.Int("CargoDescLID");
  row.cargoIcon = values.Text("CargoIcon");
  row.cargoPrice = values.Int("CargoPrice");
}

}  // namespace tidebook
