/*
 * Cuts a line into cells at its commas and undoes spreadsheet quoting on the way. Split handles
 * plain cells itself and asks Next about those that begin with a quote. Quote goes the other way,
 * from a cell to its written form.
 */
#include "tables/CsvCellSplitter.h"

namespace tidebook {

CsvCellSplitter::Cell CsvCellSplitter::Next(std::string_view text) {
  if (text.starts_with('"')) {
    Cell cell;
    bool spreadsheet_quoting = false;
    for (std::size_t at = 1; at < text.size(); ++at) {
      if (text[at] != '"') {
        spreadsheet_quoting = spreadsheet_quoting || text[at] == ',';
        cell.unquoted.push_back(text[at]);
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        spreadsheet_quoting = true;
        cell.unquoted.push_back('"');
        ++at;
      } else if (at + 1 == text.size() || text[at + 1] == ',') {
        // For "a,b" in quotes the length is 5 and the cell is quoted because of its comma; "Ahoy!"
        // in quotes has length 7 and is only wrapped, so Split keeps its quotes.
        cell.length = at + 1;
        cell.wrapped = true;
        cell.quoted = spreadsheet_quoting;
        return cell;
      } else {
        break;  // a quote inside the cell: not wrapped whole
      }
    }
    // Unless quoted, a comma ends the cell wherever it stands.
  }
  const std::size_t comma = text.find(',');
  return Cell{comma == std::string_view::npos ? text.size() : comma, false, false, {}};
}

void CsvCellSplitter::Split(std::string_view line, std::vector<std::string_view>& cells,
                            std::deque<std::string>& owned) {
  cells.clear();
  owned.clear();
  for (;;) {
    // Only a cell that begins with a quote needs the slower reading.
    if (!line.starts_with('"')) {
      const std::size_t comma = line.find(',');
      cells.push_back(line.substr(0, comma));
      // A line that ends in a comma comes round once more with nothing left and yields a last
      // empty cell.
      if (comma == std::string_view::npos) return;
      line.remove_prefix(comma + 1);
      continue;
    }
    Cell cell = Next(line);
    if (cell.quoted) {
      // The view stays good as owned grows, because a deque does not move its elements when one is
      // added at the end; a vector could.
      cells.push_back(owned.emplace_back(std::move(cell.unquoted)));
    } else {
      cells.push_back(line.substr(0, cell.length));
    }
    if (cell.length == line.size()) return;
    line.remove_prefix(cell.length + 1);
  }
}

std::string CsvCellSplitter::Quote(std::string_view cell) {
  if (cell.find_first_of("\",") == std::string_view::npos) return std::string(cell);
  std::string quoted = "\"";
  for (const char c : cell) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  quoted += '"';
  return quoted;
}

}  // namespace tidebook
