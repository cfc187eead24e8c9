#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/CsvRow.h"

namespace tidebook {

// Walks the text of one table: line 1 is the header, every further line one row, until the first
// empty line. Lines end with LF, CR LF or CR. A line whose first cell is empty holds no row.
// The reader only views the text; the text must outlive it.
class CsvTableReader {
 public:
  using PositionMap = std::map<std::string, std::size_t, std::less<>>;

  // Throws TableError when the text has no header line.
  CsvTableReader(std::string source, std::string_view text);
  CsvTableReader(const CsvTableReader&) = delete;
  CsvTableReader& operator=(const CsvTableReader&) = delete;

  const std::string& source() const { return source_; }
  // Column name to zero-based position; of a name given twice the later position counts.
  const PositionMap& posDic() const { return pos_dic_; }

  // Moves row to the next line that holds a row; false at the end of the table.
  bool NextRow(CsvRow& row);

 private:
  bool NextLine(std::string_view& line);

  std::string source_;
  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t line_number_ = 0;
  PositionMap pos_dic_;
};

}  // namespace tidebook
