#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// How a sailor behaves at each morale level (1 to 6).
class l_BaseMoraleCheck : public TableRows<l_BaseMoraleCheck> {
 public:
  static constexpr std::string_view TableName = "l_BaseMoraleCheck";

  std::int32_t Id() const { return id; }
  std::int32_t AllDice() const { return allDice; }
  std::int32_t Refuse() const { return refuse; }
  std::int32_t Leave() const { return leave; }
  std::int32_t Revolt() const { return revolt; }
  std::int32_t Loyalty() const { return loyalty; }

  // Rows by Id, the morale level; absent until set-up calls ListToDictionary. The rows are copies,
  // so a reload of the table cannot leave them dangling.
  static const std::optional<std::map<std::int32_t, l_BaseMoraleCheck>>& Dic();
  // Throws TableError on the line of a second row with the same Id.
  static void ListToDictionary();
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("AllDice"), self.allDice);
    visit(TableColumn("Refuse").Percent(), self.refuse);
    visit(TableColumn("Leave").Percent(), self.leave);
    visit(TableColumn("Revolt"), self.revolt);
    visit(TableColumn("Loyalty"), self.loyalty);
  }

 private:
  std::int32_t id = 0;
  std::int32_t allDice = 0;
  std::int32_t refuse = 0;
  std::int32_t leave = 0;
  std::int32_t revolt = 0;
  std::int32_t loyalty = 0;
};

}  // namespace tidebook
