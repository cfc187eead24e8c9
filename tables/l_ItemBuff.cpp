#include "tables/l_ItemBuff.h"

#include <optional>

namespace tidebook {

namespace {

// A copy, so a later reload of the table cannot leave it dangling; kept in the source because a
// member would need the row class complete inside its own definition.
std::optional<l_ItemBuff>& Starving() {
  static thread_local std::optional<l_ItemBuff> starving;  // found on first use: per thread
  return starving;
}

}  // namespace

const l_ItemBuff* l_ItemBuff::GetStarving() {
  std::optional<l_ItemBuff>& starving = Starving();
  if (!starving) {
    const l_ItemBuff* found =
        First([](const l_ItemBuff& row) { return row.BuffType() == e_BuffType::Starving; });
    if (found != nullptr) starving = *found;
  }
  return starving ? &*starving : nullptr;
}

void l_ItemBuff::Unload() {
  TableRows<l_ItemBuff>::Unload();
  Starving().reset();
}

}  // namespace tidebook
