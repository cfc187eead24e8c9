/*
 * Examines the first line of a table's text, name by name. Run looks at the names as they stand in
 * the file, while ReportUnknownColumns first reduces each to the cell text and compares that with
 * the declared columns. Both only add to the problem list and leave the text unchanged.
 */
#include "tables/TableHeaderCheck.h"

#include <algorithm>
#include <cstddef>
#include <deque>

#include "tables/CsvCellSplitter.h"

namespace tidebook {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\v\f";

std::string WithoutByteOrderMarks(std::string_view name) {
  std::string cleaned(name);
  // The search starts from the front again after each removal, because the bytes on either side
  // may join into another mark.
  for (std::size_t at = cleaned.find(kByteOrderMark); at != std::string::npos;
       at = cleaned.find(kByteOrderMark)) {
    cleaned.erase(at, kByteOrderMark.size());
  }
  return cleaned;
}

bool HasBlanksAround(std::string_view name) {
  return !name.empty() &&
         (kBlanks.find(name.front()) != std::string_view::npos || kBlanks.find(name.back()) != std::string_view::npos);
}

// Each name of the header line as it stands in the file.
template <typename OnName>
void ForEachHeaderName(std::string_view text, OnName&& on_name) {
  // Without a line break the search gives npos, and the whole text is the header.
  const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
  std::size_t start = 0;
  // The comparison includes the end, so "ID," yields "ID" and then an empty name, and an empty
  // header yields one empty name.
  while (start <= header.size()) {
    std::size_t end = header.find(',', start);
    if (end == std::string_view::npos) end = header.size();
    on_name(header.substr(start, end - start));
    start = end + 1;
  }
}

// A header name as the reader takes it (a spreadsheet may have quoted it).
std::string CellText(std::string_view name) {
  std::vector<std::string_view> cells;
  std::deque<std::string> owned;
  CsvCellSplitter::Split(name, cells, owned);
  // Returns a copy, so the result does not depend on the two local containers.
  return cells.empty() ? std::string() : std::string(cells.front());
}

}  // namespace

void TableHeaderCheck::Run(TableProblemList& problems, const std::string& source, std::string_view text) {
  ForEachHeaderName(text, [&](std::string_view name) {
    const std::string cleaned = WithoutByteOrderMarks(name);
    if (cleaned.size() != name.size()) {
      problems.Add(source, 1, "header name " + cleaned + " carries a byte order mark");
    }
    if (HasBlanksAround(cleaned)) problems.Add(source, 1, "header name \"" + cleaned + "\" has blanks around it");
  });
}

void TableHeaderCheck::ReportUnknownColumns(TableProblemList& problems, const std::string& source,
                                            std::string_view text, const std::vector<std::string_view>& declared) {
  ForEachHeaderName(text, [&](std::string_view name) {
    // Marks are removed before the split, so that one standing before an opening quote does not
    // keep the quote from being the first character.
    const std::string cleaned = CellText(WithoutByteOrderMarks(name));
    // An empty name reads nothing, and blanks are told by Run already.
    if (cleaned.empty() || HasBlanksAround(cleaned)) return;
    if (std::find(declared.begin(), declared.end(), cleaned) == declared.end()) {
      problems.AddHazard(source, 1, "unknown column " + cleaned + ": the game reads no such column");
    }
  });
}

}  // namespace tidebook
