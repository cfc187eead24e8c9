#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/utility/GameUtility.h"
#include "tables/RandomRange.h"
#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_ClassType.h"

namespace tidebook {

// The pictures a recruit of a class can get.
class l_SailorAsset : public TableRows<l_SailorAsset> {
 public:
  static constexpr std::string_view TableName = "l_SailorAsset";

  std::int32_t Id() const { return id; }
  e_ClassType ClassID() const { return classID; }
  const std::string& ClassAssetName() const { return classAssetName; }

  // A picture of the class drawn uniformly. Throws TableError when the class has none.
  static const l_SailorAsset& GetRandom(e_ClassType type, const RandomRange& random = GameUtility::Random);

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("ClassID"), self.classID);
    visit(TableColumn("ClassAssetName"), self.classAssetName);
  }

 private:
  std::int32_t id = 0;
  e_ClassType classID{};
  std::string classAssetName;
};

}  // namespace tidebook
