#include "tables/TableHeaderCheck.h"

#include <cstddef>

namespace tidebook {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\v\f";

std::string WithoutByteOrderMarks(std::string_view name) {
  std::string cleaned(name);
  for (std::size_t at = cleaned.find(kByteOrderMark); at != std::string::npos;
       at = cleaned.find(kByteOrderMark)) {
    cleaned.erase(at, kByteOrderMark.size());
  }
  return cleaned;
}

}  // namespace

void TableHeaderCheck::Run(TableProblemList& problems, const std::string& source, std::string_view text) {
  const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
  std::size_t start = 0;
  while (start <= header.size()) {
    std::size_t end = header.find(',', start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view name = header.substr(start, end - start);
    const std::string cleaned = WithoutByteOrderMarks(name);
    if (cleaned.size() != name.size()) {
      problems.Add(source, 1, "header name " + cleaned + " carries a byte order mark");
    }
    if (!cleaned.empty() && (kBlanks.find(cleaned.front()) != std::string_view::npos ||
                             kBlanks.find(cleaned.back()) != std::string_view::npos)) {
      problems.Add(source, 1, "header name \"" + cleaned + "\" has blanks around it");
    }
    start = end + 1;
  }
}

}  // namespace tidebook
