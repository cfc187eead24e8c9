#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tidebook::testing {

// CSV text of a tuning table holding just the given keys (ids from 1, "int" for whole numbers).
std::string TuningTableText(const std::vector<std::pair<std::string, std::string>>& entries);

// Loads a tuning table holding just the given keys for the life of the object, then unloads it.
class TuningTable {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  explicit TuningTable(const Entries& entries);
  TuningTable(const TuningTable&) = delete;
  TuningTable& operator=(const TuningTable&) = delete;
  ~TuningTable();
};

}  // namespace tidebook::testing
