/*
 * Loads the texts and answers look-ups by id. A load checks every Code while reading, then swaps
 * in the new rows, and only then builds the maps' pointers into them. Look-ups remember the row
 * found, per thread, and pick the language on each call.
 */
#include "tables/l_Language.h"

#include <utility>
#include <vector>

#include "tables/CsvCell.h"

namespace tidebook {
namespace {

// Scans left to right. A backslash at the very end has no partner and is kept as it stands.
std::string WithLineBreaks(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      shown.push_back('\n');
      ++i;
    } else {
      shown.push_back(text[i]);
    }
  }
  return shown;
}

}  // namespace

void l_Language::LoadFromCSV(std::string_view csv, std::string_view source_name) {
  std::vector<e_Language> codes;
  std::map<e_Language, std::size_t> first_line;
  auto result = ReadRows(csv, source_name, [&](const l_Language& row, const CsvRow& values) {
    std::optional<e_Language> code;
    try {
      code = CsvCell::ToEnum<e_Language>(row.code);
    } catch (const std::logic_error& failure) {
      // Rethrown as a column error so that the message points to the offending line and column.
      throw values.ColumnError("Code", failure.what());
    }
    auto [earlier, added] = first_line.emplace(*code, values.line());
    if (!added) {
      throw values.ColumnError("Code", row.code + " is given twice (first on line " +
                                           std::to_string(earlier->second) + ")");
    }
    codes.push_back(*code);
  });
  // A failed check throws before this point, leaving the earlier table in place.
  Replace(std::move(result));
  std::map<e_Language, const l_Language*> dic;
  // codes was filled in row order, so entry i belongs to row i.
  for (std::size_t i = 0; i < codes.size(); ++i) dic.emplace(codes[i], &(*List())[i]);
  dic_ = std::move(dic);
  // The cached rows belonged to the list just replaced.
  DicId.clear();
}

void l_Language::Unload() {
  TableRows::Unload();
  dic_.reset();
  DicId.clear();
}

std::string l_Language::GetLanguage(e_Language id) { return GetLanguage(id.value()); }

std::string l_Language::GetLanguage(std::int32_t id) {
  auto cached = DicId.find(id);
  if (cached == DicId.end()) {
    const l_Language* row = First([id](const l_Language& candidate) { return candidate.id == id; });
    if (row == nullptr) return std::to_string(id);
    // Caches the row, not the text, so a language change shows at the next call.
    cached = DicId.emplace(id, row).first;
  }
  const l_Language& row = *cached->second;
  return WithLineBreaks(current_language_ == eLanguage::English ? row.eNG : row.kOR);
}

}  // namespace tidebook
