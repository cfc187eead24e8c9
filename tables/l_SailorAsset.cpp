/*
 * Picks a random picture for a class by gathering its matching rows and drawing one index.
 */
#include "tables/l_SailorAsset.h"

#include "tables/TableError.h"

namespace tidebook {

const l_SailorAsset& l_SailorAsset::GetRandom(e_ClassType type, const RandomRange& random) {
  std::vector<const l_SailorAsset*> pictures;
  for (const l_SailorAsset& row : Rows()) {
    if (row.ClassID() == type) pictures.push_back(&row);
  }
  // Checked first, since an empty list offers nothing to draw.
  if (pictures.empty()) throw TableError(std::string(TableName), 0, "no picture for class " + EnumName(type));
  return *pictures[DrawIndex(random, pictures.size())];
}

}  // namespace tidebook
