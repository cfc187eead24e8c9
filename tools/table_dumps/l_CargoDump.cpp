/*
 * Registers the dump of l_Cargo. The two LID columns are passed on as the row returns them, with
 * no lookup of a text behind them.
 */
#include "tables/l_Cargo.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kCargo("l_Cargo", TableDumpRegistry::RowsOf<l_Cargo>([](const l_Cargo& row) {
  return nlohmann::ordered_json{{"ID", row.ID()},
                                {"CargoNameLID", row.CargoNameLID()},
                                {"CargoDescLID", row.CargoDescLID()},
                                {"CargoIcon", row.CargoIcon()},
                                {"CargoPrice", row.CargoPrice()}};
}));

}  // namespace
}  // namespace tidebook
