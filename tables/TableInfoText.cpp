#include "tables/TableInfoText.h"

#include <algorithm>

namespace tidebook {

std::vector<TableInfoText::TableLine> TableInfoText::TableLines(std::string_view text) {
  std::vector<TableLine> lines;
  std::size_t index = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    // Files saved on Windows end their lines with CR LF; the CR is no part of the name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (index > 0 && !line.empty()) {
      lines.push_back({index, std::string(line.substr(0, line.find(',')))});
    }
    ++index;
    start = end + 1;
  }
  return lines;
}

std::size_t TableInfoText::LineCount(std::string_view text) {
  std::size_t count = 1;
  for (char c : text) count += c == '\n' ? 1 : 0;
  return count;
}

}  // namespace tidebook
