#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/CsvRow.h"
#include "tables/CsvTableReader.h"
#include "tables/RowIndex.h"
#include "tables/TableColumn.h"
#include "tables/TableError.h"

namespace tidebook {

// The static row list every table class keeps, and the loading routine they share.
//
// A row class derives from TableRows<itself> and provides
//   static constexpr std::string_view TableName = "l_Cargo";
//   template <typename Self, typename Visit> static void Columns(Self& self, Visit&& visit);
// (see TableColumn). Rows are plain data with one field per column, read-only once loaded. `List()` is absent until
// the first successful load and is replaced as a whole by each later one; a failed load throws a
// TableError and leaves the previous rows in place.
//
// A class that builds more while loading (a dictionary by code) declares its own LoadFromCSV
// that calls ReadRows with a per-row step and then Replace, so the extra state is swapped in
// together with the rows or not at all.
template <typename Row>
class TableRows {
 public:
  using RowList = std::vector<Row>;

  static const std::optional<RowList>& List() { return list_; }
  // The rows, or none while the table was never loaded.
  static std::span<const Row> Rows() {
    if (!list_) return {};
    return std::span<const Row>(*list_);
  }
  // The first row in file order that matches, or nullptr.
  template <typename Predicate>
  static const Row* First(Predicate&& matches) {
    for (const Row& row : Rows()) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }
  // The first row in file order whose key column holds key, or nullptr, for a table keyed by a
  // whole number or an enumeration. The index is made with the rows and replaced with them, so
  // it is as safe to share between threads as the rows themselves.
  template <typename Key>
    requires std::is_integral_v<Key> || std::is_enum_v<Key>
  static const Row* FindByKey(Key key) {
    const std::size_t at = by_key_.Find(static_cast<std::int64_t>(key));
    return at == RowIndex<std::int64_t>::kNone ? nullptr : &(*list_)[at];
  }

  // The file the rows came from and the line of one of them, for data errors found later
  // (a broken reference names the line that holds it). Line 0 for a row not in List().
  static const std::string& Source() { return source_; }
  static std::size_t LineOf(const Row& row) {
    if (!list_ || list_->empty()) return 0;
    const Row* first = list_->data();
    if (&row < first || &row >= first + list_->size()) return 0;
    return lines_[static_cast<std::size_t>(&row - first)];
  }

  // The declared column names, in file order.
  static std::vector<std::string_view> ColumnNames() {
    std::vector<std::string_view> names;
    const Row row{};
    Row::Columns(row, [&names](const TableColumn& column, const auto&) { names.push_back(column.Name()); });
    return names;
  }

  // source_name names the text in error messages; empty means "<TableName>.csv".
  static void LoadFromCSV(std::string_view csv, std::string_view source_name = {}) {
    Replace(ReadRows(csv, source_name, [](const Row&, const CsvRow&) {}));
  }

  // Back to the never-loaded state (a test's fresh start, a discarded table set).
  static void Unload() {
    list_.reset();
    by_key_.Clear();
    lines_.clear();
    source_.clear();
  }

 protected:
  struct ReadResult {
    RowList rows;
    std::vector<std::size_t> lines;
    std::string source;
  };

  // Parses every row; on_row(row, values) runs after each row is filled.
  template <typename OnRow>
  static ReadResult ReadRows(std::string_view csv, std::string_view source_name, OnRow&& on_row) {
    ReadResult result;
    result.source = source_name.empty() ? std::string(Row::TableName) + ".csv" : std::string(source_name);
    CsvTableReader reader(result.source, csv);
    // Checked at the header, so a table without rows is refused as surely as one with.
    for (std::string_view name : ColumnNames()) {
      if (!reader.posDic().contains(name)) throw TableError(result.source, 1, "missing column " + std::string(name));
    }
    CsvRow values;
    while (reader.NextRow(values)) {
      Row row;
      Row::Columns(row, [&values](const TableColumn& column, auto& member) { values.Read(column.Name(), member); });
      on_row(row, values);
      result.rows.push_back(std::move(row));
      result.lines.push_back(values.line());
    }
    return result;
  }

  static void Replace(ReadResult result) {
    // Positions, not addresses: made before the swap, they hold for the moved rows.
    RowIndex<std::int64_t> by_key = RowIndex<std::int64_t>::Of(std::span<const Row>(result.rows), KeyOf);
    list_ = std::move(result.rows);
    by_key_ = std::move(by_key);
    lines_ = std::move(result.lines);
    source_ = std::move(result.source);
  }

 private:
  // The value of the row's key column, when that is a number or an enumeration.
  static std::optional<std::int64_t> KeyOf(const Row& row) {
    std::optional<std::int64_t> key;
    Row::Columns(row, [&key](const TableColumn& column, const auto& member) {
      using Member = std::decay_t<decltype(member)>;
      if constexpr (std::is_integral_v<Member> || std::is_enum_v<Member>) {
        if (column.IsKey()) key = static_cast<std::int64_t>(member);
      }
    });
    return key;
  }

  static inline std::optional<RowList> list_;
  static inline RowIndex<std::int64_t> by_key_;
  static inline std::vector<std::size_t> lines_;
  static inline std::string source_;
};

}  // namespace tidebook
