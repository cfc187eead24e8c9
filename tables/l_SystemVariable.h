#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_SystemVariable.h"

namespace tidebook {

// The game's tuning values, one row per key, each a text converted to the type its Type cell
// names: "int" (32-bit integer, written plainly, no rounding) or "string".
class l_SystemVariable : public TableRows<l_SystemVariable> {
 public:
  static constexpr std::string_view TableName = "l_SystemVariable";
  static constexpr std::string_view kIntegerType = "int";
  static constexpr std::string_view kTextType = "string";

  std::int32_t Id() const { return id; }
  const std::string& Code() const { return code; }
  const std::string& Data() const { return data; }
  const std::string& Type() const { return type; }
  const std::string& Desc() const { return desc; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("Code"), self.code);
    visit(TableColumn("Data"), self.data);
    visit(TableColumn("Type"), self.type);
    visit(TableColumn("Desc"), self.desc);
  }
  // Also builds Dic; fails when a Code names no key or names one twice.
  static void LoadFromCSV(std::string_view csv, std::string_view source_name = {});
  static void Unload();

  // Row by key, absent until the first successful load.
  static const std::optional<std::map<e_SystemVariable, const l_SystemVariable*>>& Dic() { return dic_; }

  // The key's value as T (std::int32_t or std::string). Converted from text on the first request
  // and served from the cache for the rest of the run, also across a reload of the table. Gives 0 or the empty text while the table was never
  // loaded; throws a TableError for a key the table lacks or a Data that does not convert.
  template <typename T>
    requires std::same_as<T, std::int32_t> || std::same_as<T, std::string>
  static T GetData(e_SystemVariable key) {
    const Value* value = Lookup(key);
    if (value == nullptr) return T{};
    if constexpr (std::same_as<T, std::int32_t>) {
      return AsInteger(key, *value);
    } else {
      return AsText(*value);
    }
  }

 private:
  using Value = std::variant<std::int32_t, std::string>;

  // nullptr while the table was never loaded.
  static const Value* Lookup(e_SystemVariable key);
  static Value Convert(const l_SystemVariable& row);
  static std::int32_t AsInteger(e_SystemVariable key, const Value& value);
  static std::string AsText(const Value& value);

  std::int32_t id = 0;
  std::string code;
  std::string data;
  std::string type;
  std::string desc;

  static inline std::optional<std::map<e_SystemVariable, const l_SystemVariable*>> dic_;
  // Filled as keys are asked for, so one per thread: the simulator reads it from several. By
  // the key's number, as the rules read some keys for every sailor many times an operation;
  // a number too large to index is kept in the map.
  static constexpr std::size_t kMostIndexed = 1024;
  static inline thread_local std::vector<std::optional<Value>> idcache;
  static inline thread_local std::map<e_SystemVariable, Value> idcache_beyond;
};

}  // namespace tidebook
