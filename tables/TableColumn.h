#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tidebook {

// One column of a table as its row class declares it, together with what the checker holds it
// to. A row class lists its columns once, in file order, beside the members they fill:
//
//   template <typename Self, typename Visit>
//   static void Columns(Self& self, Visit&& visit) {
//     visit(TableColumn("ID").Key(), self.iD);
//     visit(TableColumn("CargoNameLID").ShownText(), self.cargoNameLID);
//     visit(TableColumn("CargoIcon"), self.cargoIcon);
//   }
//
// The member's type is the cell's kind: std::int32_t a number, std::string a text, an `e_`
// enumeration a value's name or number. The loader, `tables dump` and the checker all read
// this list, so a column is named in one place.
class TableColumn {
 public:
  // Which ids in a reference column stand for "none" rather than for a row.
  enum class NoRow { Never, Zero, ZeroOrBelow, Negative };

  struct Range {
    std::int32_t low;
    std::int32_t high;
  };

  constexpr explicit TableColumn(std::string_view name) : name_(name) {}

  // The table's key: no two rows may share it.
  constexpr TableColumn Key() const {
    TableColumn column = *this;
    column.key_ = true;
    return column;
  }
  // A chance or share in percent.
  constexpr TableColumn Percent() const {
    TableColumn column = *this;
    column.range_ = Range{0, 100};
    return column;
  }
  // An id that must be the key of a row of table (unless it is one of the ids meaning none).
  constexpr TableColumn Names(std::string_view table, NoRow none = NoRow::Never) const {
    TableColumn column = *this;
    column.target_ = table;
    column.none_ = none;
    return column;
  }
  // A text id the screens show; 0 or below shows nothing.
  constexpr TableColumn ShownText() const {
    TableColumn column = *this;
    column.shown_text_ = true;
    return column;
  }

  constexpr std::string_view Name() const { return name_; }
  constexpr bool IsKey() const { return key_; }
  constexpr const std::optional<Range>& Bounds() const { return range_; }
  constexpr std::string_view Target() const { return target_; }
  constexpr bool IsShownText() const { return shown_text_; }

  // Whether id names a row (rather than none) in a reference column.
  constexpr bool NamesARow(std::int32_t id) const {
    switch (none_) {
      case NoRow::Never:
        return true;
      case NoRow::Zero:
        return id != 0;
      case NoRow::ZeroOrBelow:
        return id > 0;
      case NoRow::Negative:
        return id >= 0;
    }
    return true;
  }

 private:
  std::string_view name_;
  bool key_ = false;
  std::optional<Range> range_;
  std::string_view target_;
  NoRow none_ = NoRow::Never;
  bool shown_text_ = false;
};

}  // namespace tidebook
