/*
 * Scans raw table text line by line for bytes that are not UTF-8 and for quotes a spreadsheet
 * would read differently. Run splits the text, stops at the first empty line and hands each line
 * before it to InvalidUtf8At and CheckQuoting. Encoding faults are added as ordinary problems and
 * quoting as hazards, and one line can get both.
 */
#include "tables/TableTextCheck.h"

#include <cstddef>
#include <cstdint>

#include "tables/CsvCellSplitter.h"

namespace tidebook {

namespace {

// A spreadsheet takes a cell that begins with a quote as CSV quoting: such a cell must be
// quoted the standard way, or the spreadsheet changes its text.
void CheckQuoting(TableProblemList& problems, const std::string& source, std::size_t line_number,
                  std::string_view line) {
  std::size_t column = 1;
  for (;;) {
    const CsvCellSplitter::Cell cell = CsvCellSplitter::Next(line);
    const std::string_view raw = line.substr(0, cell.length);
    if (raw.starts_with('"') && !cell.quoted) {
      problems.AddHazard(source, line_number,
                         "cell " + std::to_string(column) + " " + std::string(raw) +
                             " begins with a quote a spreadsheet would take as CSV quoting; write it " +
                             CsvCellSplitter::Quote(raw) + " (tables requote does)");
    }
    if (cell.length >= line.size()) return;
    line.remove_prefix(cell.length + 1);
    ++column;
  }
}

}  // namespace

std::size_t TableTextCheck::InvalidUtf8At(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++at;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return at;
    }
    // A sequence cut off by the end of the text is reported at its lead byte.
    if (at + length > text.size()) return at;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return at;
      // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not UTF-8 either.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by sequence length: C0 80 decodes to 0, below the 0x80 a two-byte form
    // must reach, so it is refused.
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return at;
    at += length;
  }
  return text.size();
}

void TableTextCheck::Run(TableProblemList& problems, const std::string& source, std::string_view text) {
  std::size_t line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++line_number;
    if (line.empty()) return;  // the table ends here, as the reader sees it
    if (const std::size_t bad = InvalidUtf8At(line); bad != line.size()) {
      problems.Add(source, line_number, "byte " + std::to_string(bad + 1) + " of the line is not UTF-8");
    }
    CheckQuoting(problems, source, line_number, line);
    // A \r\n pair is one line end; taken as two, it would look like an empty line and end the
    // check early. On a last line without an ending, start moves past the size and the loop stops.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace tidebook
