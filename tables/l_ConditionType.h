#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ConditionType.h"

namespace tidebook {

// The catalogue of choice conditions: whether each picks sailors, and its name in logs.
class l_ConditionType : public TableRows<l_ConditionType> {
 public:
  static constexpr std::string_view TableName = "l_ConditionType";

  std::int32_t Id() const { return id; }
  e_ConditionType Type() const { return type; }
  std::int32_t ValueType() const { return valueType; }
  std::int32_t NameLID() const { return nameLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id"), self.id);
    visit(TableColumn("Type").Key(), self.type);
    visit(TableColumn("ValueType"), self.valueType);
    visit(TableColumn("NameLID").ShownText(), self.nameLID);
  }

 private:
  std::int32_t id = 0;
  e_ConditionType type{};
  std::int32_t valueType = 0;
  std::int32_t nameLID = 0;
};

}  // namespace tidebook
