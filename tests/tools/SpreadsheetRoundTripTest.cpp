#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/ToolRunner.h"
#include "tables/CsvCellSplitter.h"

namespace tidebook {
namespace {

using testing_support::FreshTemporaryFolder;
using testing_support::RunTool;
using testing_support::WriteTextFile;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A spreadsheet's reading of one CSV line: a cell that begins with a quote is quoted up to its
// closing quote ("" standing for a quote), and what follows up to the comma is added as it is.
std::vector<std::string> AsSpreadsheetReadsIt(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  bool at_cell_start = true;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted) {
      if (c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
        cells.back() += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == ',') {
      cells.emplace_back();
      at_cell_start = true;
      continue;
    } else if (c == '"' && at_cell_start) {
      quoted = true;
    } else {
      cells.back() += c;
    }
    at_cell_start = false;
  }
  return cells;
}

// What a spreadsheet writes after opening a table and saving it as CSV: a byte order mark, CR LF
// line ends, and every cell holding a quote or a comma quoted.
std::string AsSpreadsheetSavesIt(std::string_view text) {
  std::string saved = "\xEF\xBB\xBF";
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::vector<std::string> cells = AsSpreadsheetReadsIt(line);
    for (std::size_t i = 0; i < cells.size(); ++i) saved += (i > 0 ? "," : "") + CsvCellSplitter::Quote(cells[i]);
    saved += "\r\n";
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return saved;
}

std::string Dump(const std::string& table, const std::filesystem::path& file) {
  const auto result = RunTool({"tables", "dump", table, file.string()});
  EXPECT_EQ(result.exit_code, 0) << table << ": " << result.err;
  return result.out;
}

// The shipped tables, rewritten by `tables requote`, read as before; a spreadsheet then saves
// them without changing a cell.
TEST(SpreadsheetRoundTrip, EveryRequotedTableDumpsTheSameAfterASpreadsheetSavesIt) {
  const std::filesystem::path shipped = std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput";
  const auto requoted = FreshTemporaryFolder("requoted");
  const auto saved = FreshTemporaryFolder("spreadsheet");
  std::filesystem::copy(shipped, requoted);
  ASSERT_EQ(RunTool({"tables", "requote", requoted.string()}).exit_code, 0);
  std::size_t tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    const std::string table = entry.path().stem().string();
    if (table == "l_TableInfo") continue;
    const std::string requoted_text = ReadWhole(requoted / (table + ".csv"));
    const std::string saved_text = AsSpreadsheetSavesIt(requoted_text);
    WriteTextFile(saved / (table + ".csv"), saved_text);
    const std::string as_shipped = Dump(table, entry.path());
    EXPECT_EQ(Dump(table, requoted / (table + ".csv")), as_shipped) << table;
    EXPECT_EQ(Dump(table, saved / (table + ".csv")), as_shipped) << table;
    ++tables;
  }
  EXPECT_EQ(tables, 31u);
  const auto check = RunTool({"tables", "check", requoted.string()});
  EXPECT_EQ(check.out.find("spreadsheet"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace tidebook
