#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableProblem.h"

namespace tidebook {

// The problems a check of a table set has found, in the order found.
class TableProblemList {
 public:
  void Add(std::string source, std::size_t line, std::string message) {
    problems_.push_back({std::move(source), line, std::move(message)});
  }
  void AddHazard(std::string source, std::size_t line, std::string message) {
    problems_.push_back({std::move(source), line, std::move(message), TableProblem::Kind::Hazard});
  }
  // At the line the row came from.
  template <typename Row>
  void AddAt(const Row& row, std::string message) {
    Add(SourceOf<Row>(), Row::LineOf(row), std::move(message));
  }
  // About the table as a whole.
  template <typename Row>
  void AddToTable(std::string message) {
    Add(SourceOf<Row>(), 0, std::move(message));
  }

  const std::vector<TableProblem>& All() const { return problems_; }
  bool Empty() const { return problems_.empty(); }

  template <typename Row>
  static std::string SourceOf() {
    return Row::Source().empty() ? std::string(Row::TableName) + ".csv" : Row::Source();
  }

 private:
  std::vector<TableProblem> problems_;
};

}  // namespace tidebook
