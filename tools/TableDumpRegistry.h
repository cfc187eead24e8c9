#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tidebook {

// How `tables dump` shows each table: one entry per table name, which loads the text with the
// table's row class exactly as the game does and turns every row into a JSON object. A table
// joins with one static registrar in tools/table_dumps/, columns in their table order:
//
//   const TableDumpRegistry::Registrar kCargo("l_Cargo", TableDumpRegistry::RowsOf<l_Cargo>(
//       [](const l_Cargo& row) {
//         return nlohmann::ordered_json{{"ID", row.ID()}, {"CargoIcon", row.CargoIcon()}};
//       }));
//
// Enumeration columns are shown by name (EnumName).
class TableDumpRegistry {
 public:
  // Throws the row class's TableError when the text does not load.
  using Dump = std::function<std::vector<nlohmann::ordered_json>(std::string_view csv, std::string_view source)>;

  struct Registrar {
    Registrar(const std::string& table, Dump dump);
  };

  template <typename Row, typename ToJson>
  static Dump RowsOf(ToJson to_json) {
    return [to_json](std::string_view csv, std::string_view source) {
      Row::LoadFromCSV(csv, source);
      std::vector<nlohmann::ordered_json> rows;
      for (const Row& row : Row::Rows()) rows.push_back(to_json(row));
      return rows;
    };
  }

  // nullptr for a table without an entry.
  static const Dump* Find(const std::string& table);
  static std::vector<std::string> TableNames();

 private:
  static std::map<std::string, Dump>& Registry();
};

}  // namespace tidebook
