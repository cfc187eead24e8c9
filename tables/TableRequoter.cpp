/*
 * Walks a table's text line by line and rebuilds only the lines whose cells need new quoting.
 * RequoteLine returns an empty string for a line that needs no change, and Requote then copies the
 * original line; its line ending is copied in either case.
 */
#include "tables/TableRequoter.h"

#include "tables/CsvCellSplitter.h"

namespace tidebook {

namespace {

std::string RequoteLine(std::string_view line) {
  std::string written;
  bool changed = false;
  for (bool first = true;; first = false) {
    const CsvCellSplitter::Cell cell = CsvCellSplitter::Next(line);
    const std::string_view raw = line.substr(0, cell.length);
    const std::string read = cell.quoted ? cell.unquoted : std::string(raw);
    // A cell that reads as say "hi" is written as "say ""hi""". One already in that form comes out
    // equal to raw and leaves changed as it was.
    const std::string quoted = read.find('"') == std::string::npos ? std::string(raw) : CsvCellSplitter::Quote(read);
    changed = changed || quoted != raw;
    if (!first) written += ',';
    written += quoted;
    // After a trailing comma the rest is empty but the loop runs once more, so the last empty cell
    // keeps its comma.
    if (cell.length >= line.size()) break;
    line.remove_prefix(cell.length + 1);
  }
  return changed ? written : std::string();
}

}  // namespace

std::string TableRequoter::Requote(std::string_view text) {
  std::string written;
  written.reserve(text.size() + text.size() / 16);
  bool table_ended = false;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    const std::size_t ending = end == std::string_view::npos ? 0 : (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // What follows the first empty line is no part of the table and stays as it is.
    table_ended = table_ended || line.empty();
    const std::string requoted = table_ended ? std::string() : RequoteLine(line);
    written += requoted.empty() ? std::string(line) : requoted;
    if (end == std::string_view::npos) break;
    written += text.substr(end, ending);
    text.remove_prefix(end + ending);
  }
  return written;
}

}  // namespace tidebook
