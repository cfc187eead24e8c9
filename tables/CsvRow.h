#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tables/CsvCell.h"
#include "services/utility/EnumNames.h"
#include "tables/TableError.h"

namespace tidebook {

class CsvTableReader;

// The cells of one row line, found by column name through the header. The loader fills each
// member a row class declares in its Columns from here, by the member's kind (Read).
//
// Every failure is a TableError naming the file, the line and the column.
class CsvRow {
 public:
  std::size_t line() const { return line_; }
  const std::string& source() const;

  std::int32_t Int(std::string_view column) const;
  std::string Text(std::string_view column) const;

  // A number, a text or an enumeration value, as member is.
  template <typename Member>
  void Read(std::string_view column, Member& member) const {
    if constexpr (std::is_same_v<Member, std::int32_t>) {
      member = Int(column);
    } else if constexpr (std::is_same_v<Member, std::string>) {
      member = Text(column);
    } else {
      member = Enum<Member>(column);
    }
  }

  template <TableEnum E>
  E Enum(std::string_view column) const {
    std::string_view cell = Cell(column);
    try {
      return CsvCell::ToEnum<E>(cell);
    } catch (const std::logic_error& failure) {
      throw ColumnError(column, failure.what());
    }
  }

  // For checks of a row class's own (a key given twice, an unknown code).
  TableError Error(std::string message) const;
  TableError ColumnError(std::string_view column, std::string_view message) const;

 private:
  friend class CsvTableReader;

  std::string_view Cell(std::string_view column) const;

  const CsvTableReader* reader_ = nullptr;
  std::size_t line_ = 0;
  std::vector<std::string_view> cells_;
  std::deque<std::string> owned_;  // the texts of quoted cells, which cells_ views
};

}  // namespace tidebook
