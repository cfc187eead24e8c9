#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "services/utility/EnumNames.h"
#include "tables/TableColumn.h"
#include "tables/TableError.h"

namespace tidebook {

// The dictionaries that set-up builds from a loaded table: the row's key (the column its class
// declares as the key, of type Key) to value_of(row), in file order. A key given twice is a
// TableError on the later row's line, naming the first one, so a content designer can find both.
template <typename Row, typename Key, typename ValueOf>
auto RowsByKey(ValueOf value_of) {
  using Value = std::decay_t<decltype(value_of(std::declval<const Row&>()))>;
  std::map<Key, Value> dictionary;
  std::map<Key, std::size_t> first_lines;
  for (const Row& row : Row::Rows()) {
    const Key* key = nullptr;
    std::string_view key_column;
    Row::Columns(row, [&](const TableColumn& column, const auto& member) {
      if constexpr (std::is_same_v<std::decay_t<decltype(member)>, Key>) {
        if (column.IsKey()) {
          key = &member;
          key_column = column.Name();
        }
      }
    });
    if (key == nullptr) throw TableError(Row::Source(), 0, "the table declares no key to look rows up by");
    auto [first, inserted] = first_lines.emplace(*key, Row::LineOf(row));
    if (!inserted) {
      std::string key_text;
      if constexpr (TableEnum<Key>) {
        key_text = EnumName(*key);
      } else {
        key_text = std::to_string(*key);
      }
      throw TableError(Row::Source(), Row::LineOf(row),
                       "duplicate " + std::string(key_column) + " " + key_text + " (first on line " +
                           std::to_string(first->second) + ")");
    }
    dictionary.emplace(*key, value_of(row));
  }
  return dictionary;
}

}  // namespace tidebook
