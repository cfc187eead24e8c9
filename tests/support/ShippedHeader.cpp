/*
 * Reads the first line of a shipped CSV table once, keeps it for the process, and puts it above
 * the rows of a fixture.
 */
#include "support/ShippedHeader.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace tidebook::testing {

std::string ShippedTablePath(std::string_view table) {
  return std::string(TIDEBOOK_RESOURCE_DIR) + "/data/CsvTable/CSVOutput/" + std::string(table) + ".csv";
}

const std::string& ShippedHeader(std::string_view table) {
  // Map entries never move, so returned references stay valid as more tables are added.
  // std::less<> allows the lookup by string_view without building a string.
  static std::map<std::string, std::string, std::less<>> headers;
  if (auto known = headers.find(table); known != headers.end()) return known->second;
  const std::string path = ShippedTablePath(table);
  std::ifstream file(path);
  std::string header;
  if (!file || !std::getline(file, header)) throw std::runtime_error("no shipped table header in " + path);
  // A UTF-8 byte order mark would otherwise become part of the first column's name.
  if (header.starts_with("\xEF\xBB\xBF")) header.erase(0, 3);
  // getline removes only the '\n', so a file with CRLF line ends leaves a '\r' on the last
  // column's name.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  return headers.emplace(std::string(table), header).first->second;
}

std::string FixtureTable(std::string_view table, const std::vector<std::string>& rows) {
  std::string csv = ShippedHeader(table) + "\n";
  for (const std::string& row : rows) csv += row + "\n";
  return csv;
}

}  // namespace tidebook::testing
