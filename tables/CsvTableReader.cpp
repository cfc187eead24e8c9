#include "tables/CsvTableReader.h"

#include <utility>

#include "tables/TableError.h"

namespace tidebook {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  std::size_t start = 0;
  for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.push_back(line.substr(start));
}

}  // namespace

CsvTableReader::CsvTableReader(std::string source, std::string_view text)
    : source_(std::move(source)), text_(text) {
  // Editors add a byte order mark that would otherwise become part of the first column name.
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
  std::string_view header;
  if (!NextLine(header)) throw TableError(source_, 0, "the table is empty: there is no header line");
  std::vector<std::string_view> names;
  SplitCells(header, names);
  for (std::size_t position = 0; position < names.size(); ++position) {
    pos_dic_.insert_or_assign(std::string(names[position]), position);
  }
}

bool CsvTableReader::NextLine(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  std::size_t end = text_.find_first_of("\r\n", position_);
  ++line_number_;
  if (end == std::string_view::npos) {
    line = text_.substr(position_);
    position_ = text_.size();
    return true;
  }
  line = text_.substr(position_, end - position_);
  bool crlf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
  position_ = end + (crlf ? 2 : 1);
  return true;
}

bool CsvTableReader::NextRow(CsvRow& row) {
  std::string_view line;
  while (NextLine(line)) {
    if (line.empty()) {
      position_ = text_.size();
      return false;
    }
    if (line.front() == ',') continue;
    row.reader_ = this;
    row.line_ = line_number_;
    SplitCells(line, row.cells_);
    return true;
  }
  return false;
}

}  // namespace tidebook
