#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/utility/GameUtility.h"
#include "tables/RandomRange.h"
#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Recruits' names, grouped into pools that classes name.
class l_NamePool : public TableRows<l_NamePool> {
 public:
  static constexpr std::string_view TableName = "l_NamePool";

  std::int32_t Id() const { return id; }
  std::int32_t PoolID() const { return poolID; }
  std::int32_t NameLID() const { return nameLID; }

  // A name of the pool drawn uniformly. Throws TableError when the pool is empty.
  static const l_NamePool& GetRandom(std::int32_t pool_id, const RandomRange& random = GameUtility::Random);

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("PoolID"), self.poolID);
    visit(TableColumn("NameLID").ShownText(), self.nameLID);
  }

 private:
  std::int32_t id = 0;
  std::int32_t poolID = 0;
  std::int32_t nameLID = 0;
};

}  // namespace tidebook
