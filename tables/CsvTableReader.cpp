/*
 * Reads a table's text from front to back: the constructor takes the header and maps names to
 * positions, then each NextRow call fills the caller's row. Both draw lines from NextLine, which
 * moves the one position and line count, so skipped lines are counted and reported line numbers
 * match the text.
 */
#include "tables/CsvTableReader.h"

#include <utility>

#include "tables/CsvCellSplitter.h"
#include "tables/TableError.h"

namespace tidebook {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvTableReader::CsvTableReader(std::string source, std::string_view text)
    : source_(std::move(source)), text_(text) {
  // Editors add a byte order mark that would otherwise become part of the first column name.
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
  std::string_view header;
  if (!NextLine(header)) throw TableError(source_, 0, "the table is empty: there is no header line");
  std::vector<std::string_view> names;
  std::deque<std::string> owned;
  CsvCellSplitter::Split(header, names, owned);
  for (std::size_t position = 0; position < names.size(); ++position) {
    pos_dic_.insert_or_assign(std::string(names[position]), position);
  }
}

bool CsvTableReader::NextLine(std::string_view& line) {
  // A line break at the very end of the text therefore adds no empty line.
  if (position_ >= text_.size()) return false;
  std::size_t end = text_.find_first_of("\r\n", position_);
  ++line_number_;
  if (end == std::string_view::npos) {
    line = text_.substr(position_);
    position_ = text_.size();
    return true;
  }
  line = text_.substr(position_, end - position_);
  // CR LF must be passed as one end. Taken as two, it would leave an empty line after the header,
  // and NextRow would end the table there.
  bool crlf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
  position_ = end + (crlf ? 2 : 1);
  return true;
}

bool CsvTableReader::NextRow(CsvRow& row) {
  std::string_view line;
  while (NextLine(line)) {
    if (line.empty()) {
      // Jumping to the end makes later calls return false as well, so text below the empty line is
      // not read as rows.
      position_ = text_.size();
      return false;
    }
    if (line.front() == ',') continue;
    row.reader_ = this;
    row.line_ = line_number_;
    CsvCellSplitter::Split(line, row.cells_, row.owned_);
    return true;
  }
  return false;
}

}  // namespace tidebook
