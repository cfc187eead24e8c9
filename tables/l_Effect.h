#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// The effect catalogue: each row adds an amount to one stat.
class l_Effect : public TableRows<l_Effect> {
 public:
  static constexpr std::string_view TableName = "l_Effect";

  std::int32_t Id() const { return id; }
  e_EffectType EffectType() const { return effectType; }
  std::int32_t Value() const { return value; }

  // Rows by Id; absent until set-up calls ListToDictionary. The rows are copies,
  // so a reload of the table cannot leave them dangling.
  static const std::optional<std::map<std::int32_t, l_Effect>>& Dic();
  // Throws TableError on the line of a second row with the same Id.
  static void ListToDictionary();
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("EffectType"), self.effectType);
    visit(TableColumn("Value"), self.value);
  }

 private:
  std::int32_t id = 0;
  e_EffectType effectType{};
  std::int32_t value = 0;
};

}  // namespace tidebook
