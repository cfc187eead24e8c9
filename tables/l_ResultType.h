/*
 * Defines an event result row as an enum for the kind of change, an integer amount and an enum for
 * the target. Columns passes each column and its field to a visitor, and the getters expose the
 * stored values unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_EventResultTargetType.h"
#include "tables/e_ResultType.h"

namespace tidebook {

// Event results: what changes, by how much, and for whom.
class l_ResultType : public TableRows<l_ResultType> {
 public:
  static constexpr std::string_view TableName = "l_ResultType";

  std::int32_t Id() const { return id; }
  e_ResultType Type() const { return type; }
  std::int32_t Value() const { return value; }
  e_EventResultTargetType Target() const { return target; }
  std::int32_t NameLID() const { return nameLID; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Id is the only column with a mark; the others are described by name alone.
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("Type"), self.type);
    visit(TableColumn("Value"), self.value);
    visit(TableColumn("Target"), self.target);
    visit(TableColumn("NameLID"), self.nameLID);
  }

 private:
  std::int32_t id = 0;
  e_ResultType type{};
  std::int32_t value = 0;
  e_EventResultTargetType target{};
  std::int32_t nameLID = 0;
};

}  // namespace tidebook
