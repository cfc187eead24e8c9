/*
 * Registers the dump of l_DayMessage, whose rows become JSON objects with two keys, Id first.
 */
#include "tables/l_DayMessage.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kDayMessage("l_DayMessage", TableDumpRegistry::RowsOf<l_DayMessage>([](const l_DayMessage& row) {
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"DayMessageLID", row.DayMessageLID()}};
}));

}  // namespace
}  // namespace tidebook
