#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tidebook::testing_support {

// A small table set that passes every check: two recruitable classes, one chapter with one
// two-node event, every text, tuning key and speech line the game asks for. Tests break one
// cell and look for the problem at that file and line.
class TableSetFixture {
 public:
  TableSetFixture();

  // 1-based line of a file; line 1 is the header.
  std::string& Line(const std::string& file, std::size_t line);
  // Replaces the cell of a column in a line (by the header's position of that column).
  void SetCell(const std::string& file, std::size_t line, const std::string& column,
               const std::string& value);
  // Appends a row; gives its line.
  std::size_t Append(const std::string& file, const std::string& row);
  // The line of the first row whose first cell is key.
  std::size_t LineOf(const std::string& file, const std::string& key) const;
  void Remove(const std::string& file);
  // Replaces a whole file with CSV text (its header first).
  void SetText(const std::string& file, const std::string& csv);

  void Write(const std::filesystem::path& folder) const;

 private:
  void Add(const std::string& file, const std::string& header, const std::vector<std::string>& rows);
  void AddTexts();
  void AddTuning();

  std::map<std::string, std::vector<std::string>> files_;
  std::set<std::int32_t> used_lids_;
};

}  // namespace tidebook::testing_support
