/*
 * Gathers the entries of two pools by scanning the table once per pool, returning pointers to its
 * rows.
 */
#include "tables/l_EventPool.h"

namespace tidebook {

std::vector<const l_EventPool*> l_EventPool::GetPool(std::int32_t pool1, std::int32_t pool2) {
  std::vector<const l_EventPool*> entries;
  for (std::int32_t pool : {pool1, pool2}) {
    for (const l_EventPool& row : Rows()) {
      if (row.EventPoolID() == pool) entries.push_back(&row);
    }
  }
  return entries;
}

}  // namespace tidebook
