/*
 * Turns rows of text into typed tuning values that are looked up by enum key. Loading resolves
 * each Code to its key and maps that key to the row. A request goes through Lookup, which tries
 * the calling thread's cache, then the map, and has Convert read the cell; AsInteger or AsText
 * then fits the value to the type asked for. The cache is consulted before the map, so a value
 * already converted wins over rows loaded later.
 */
#include "tables/l_SystemVariable.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "tables/CsvCell.h"
#include "tables/TableError.h"

namespace tidebook {

void l_SystemVariable::LoadFromCSV(std::string_view csv, std::string_view source_name) {
  std::vector<e_SystemVariable> keys;
  std::map<e_SystemVariable, std::size_t> first_line;
  auto result = ReadRows(csv, source_name, [&](const l_SystemVariable& row, const CsvRow& values) {
    auto key = EnumFromName<e_SystemVariable>(row.code);
    if (!key) throw values.ColumnError("Code", CsvCell::Quoted(row.code) + " is not a key of e_SystemVariable");
    auto [earlier, added] = first_line.emplace(*key, values.line());
    if (!added) {
      throw values.ColumnError("Code", row.code + " is given twice (first on line " +
                                           std::to_string(earlier->second) + ")");
    }
    keys.push_back(*key);
  });
  // A bad Code has thrown by now, so a failed load leaves the old rows and the old map untouched.
  // The new map must come after Replace, because it points into the rows that List now holds;
  // keys[i] belongs to row i.
  Replace(std::move(result));
  std::map<e_SystemVariable, const l_SystemVariable*> dic;
  for (std::size_t i = 0; i < keys.size(); ++i) dic.emplace(keys[i], &(*List())[i]);
  dic_ = std::move(dic);
}

void l_SystemVariable::Unload() {
  TableRows::Unload();
  dic_.reset();
  idcache.clear();
  idcache_beyond.clear();
}

const l_SystemVariable::Value* l_SystemVariable::Lookup(e_SystemVariable key) {
  // Negative numbers wrap to large ones and go to the map.
  const auto number = static_cast<std::size_t>(key);
  const bool indexed = number < kMostIndexed;
  if (indexed) {
    if (number < idcache.size() && idcache[number]) return &*idcache[number];
  } else if (auto cached = idcache_beyond.find(key); cached != idcache_beyond.end()) {
    return &cached->second;
  }
  // Nothing is cached on this path, so the same key is found once a load has succeeded.
  if (!dic_) return nullptr;
  auto row = dic_->find(key);
  if (row == dic_->end()) {
    throw TableError(Source(), 0, "no row for the key " + EnumName(key));
  }
  if (!indexed) return &idcache_beyond.emplace(key, Convert(*row->second)).first->second;
  Value converted = Convert(*row->second);
  // The cache grows only as far as the key needs: a first request for key 3 makes four slots and
  // leaves 0 to 2 empty.
  if (number >= idcache.size()) idcache.resize(number + 1);
  return &idcache[number].emplace(std::move(converted));
}

l_SystemVariable::Value l_SystemVariable::Convert(const l_SystemVariable& row) {
  if (row.type == kTextType) return row.data;
  if (row.type == kIntegerType) {
    try {
      return CsvCell::ToPlainInteger(row.data);
    } catch (const std::logic_error& failure) {
      throw TableError(Source(), LineOf(row), "Data of " + row.code + ": " + failure.what());
    }
  }
  throw TableError(Source(), LineOf(row),
                   "Type of " + row.code + ": " + CsvCell::Quoted(row.type) + " is no type (int or string)");
}

// A row typed as string can still be asked for as a number. Its text is then parsed on every call,
// since the cache keeps the string.
std::int32_t l_SystemVariable::AsInteger(e_SystemVariable key, const Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  const std::string& text = std::get<std::string>(value);
  try {
    return CsvCell::ToPlainInteger(text);
  } catch (const std::logic_error& failure) {
    std::size_t line = 0;
    if (dic_) {
      if (auto row = dic_->find(key); row != dic_->end()) line = LineOf(*row->second);
    }
    throw TableError(Source(), line,
                     EnumName(key) + " is asked for as a number: " + failure.what());
  }
}

std::string l_SystemVariable::AsText(const Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

}  // namespace tidebook
