/*
 * Draws a random name by collecting pointers to the pool's rows and picking one by index.
 */
#include "tables/l_NamePool.h"

#include "tables/TableError.h"

namespace tidebook {

const l_NamePool& l_NamePool::GetRandom(std::int32_t pool_id, const RandomRange& random) {
  std::vector<const l_NamePool*> names;
  for (const l_NamePool& row : Rows()) {
    if (row.PoolID() == pool_id) names.push_back(&row);
  }
  // An empty pool has no valid index to draw.
  if (names.empty())
    throw TableError(std::string(TableName), 0, "no name in pool " + std::to_string(pool_id));
  return *names[DrawIndex(random, names.size())];
}

}  // namespace tidebook
