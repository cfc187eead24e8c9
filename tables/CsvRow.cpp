/*
 * Looks up a row's cells by column name and converts them, giving each failure its file, line and
 * column. A row is usable only after CsvTableReader::NextRow has filled it, and only while that
 * reader lives, since the header positions and the source name stay there.
 */
#include "tables/CsvRow.h"

#include "tables/CsvTableReader.h"

namespace tidebook {

const std::string& CsvRow::source() const { return reader_->source(); }

TableError CsvRow::Error(std::string message) const { return TableError(source(), line_, std::move(message)); }

TableError CsvRow::ColumnError(std::string_view column, std::string_view message) const {
  return Error("column " + std::string(column) + ": " + std::string(message));
}

std::string_view CsvRow::Cell(std::string_view column) const {
  const auto& positions = reader_->posDic();
  auto found = positions.find(column);
  // The header is line 1: a column missing there is the header's fault, not this row's.
  if (found == positions.end()) throw TableError(source(), 1, "missing column " + std::string(column));
  // Rows are not measured against the header; a short row fails only when a column beyond its end
  // is asked for.
  if (found->second >= cells_.size()) {
    throw ColumnError(column, "the row has " + std::to_string(cells_.size()) + " cells, the column is cell " +
                                  std::to_string(found->second + 1));
  }
  return cells_[found->second];
}

std::int32_t CsvRow::Int(std::string_view column) const {
  std::string_view cell = Cell(column);
  try {
    return CsvCell::ToInteger(cell);
  } catch (const std::logic_error& failure) {
    throw ColumnError(column, failure.what());
  }
}

std::string CsvRow::Text(std::string_view column) const { return CsvCell::ToText(Cell(column)); }

}  // namespace tidebook
