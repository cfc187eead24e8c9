#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "services/utility/EnumNames.h"
#include "tables/TableProblemList.h"

namespace tidebook::table_check {

// Whether the table loaded. A table that failed has its own problem already; checks that look
// into it are skipped rather than reporting every reference as broken.
template <typename Row>
bool Loaded() {
  return Row::List().has_value();
}

template <typename Row, typename KeyOf>
auto KeysOf(KeyOf key_of) {
  std::set<std::decay_t<decltype(key_of(std::declval<const Row&>()))>> keys;
  for (const Row& row : Row::Rows()) keys.insert(key_of(row));
  return keys;
}

// The id in column must be a key of Target (given as its key set).
template <typename Target, typename Row>
void RequireId(TableProblemList& problems, const Row& row, std::string_view column, std::int32_t id,
               const std::set<std::int32_t>& target_ids) {
  if (!Loaded<Target>() || target_ids.contains(id)) return;
  problems.AddAt(row, std::string(column) + " " + std::to_string(id) + " names no " +
                          std::string(Target::TableName) + " row");
}

// The number in column must be a value of the enumeration.
template <TableEnum E, typename Row>
void RequireEnumNumber(TableProblemList& problems, const Row& row, std::string_view column, std::int32_t number) {
  if (EnumFromNumber<E>(number)) return;
  problems.AddAt(row, std::string(column) + " " + std::to_string(number) + " is no value of " +
                          std::string(EnumText<E>::TypeName));
}

template <typename Row>
void RequirePercent(TableProblemList& problems, const Row& row, std::string_view column, std::int32_t value) {
  if (value >= 0 && value <= 100) return;
  problems.AddAt(row, std::string(column) + " " + std::to_string(value) + " is outside 0 to 100");
}

}  // namespace tidebook::table_check
