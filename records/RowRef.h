#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tidebook {

// Finding again, after loading, the table rows that records keep by id.
class RowRef {
 public:
  // The first row that matches; throws std::runtime_error naming the record, the id and the
  // table when there is none (a save that names a row the tables no longer have).
  template <typename Row, typename Predicate>
  static const Row& Find(std::string_view owner, std::int32_t id, Predicate&& matches) {
    const Row* row = Row::First(matches);
    if (row == nullptr) throw Missing(owner, id, Row::Source().empty() ? std::string(Row::TableName) : Row::Source());
    return *row;
  }
  // The same for the row whose key column holds id, found through the table's index.
  template <typename Row>
  static const Row& ByKey(std::string_view owner, std::int32_t id) {
    const Row* row = Row::FindByKey(id);
    if (row == nullptr) throw Missing(owner, id, Row::Source().empty() ? std::string(Row::TableName) : Row::Source());
    return *row;
  }

 private:
  static std::runtime_error Missing(std::string_view owner, std::int32_t id, const std::string& table) {
    return std::runtime_error(std::string(owner) + " names id " + std::to_string(id) + ", which " + table +
                              " does not hold");
  }
};

}  // namespace tidebook
