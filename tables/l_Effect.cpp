#include "tables/l_Effect.h"

#include "tables/RowsByKey.h"

namespace tidebook {

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<std::int32_t, l_Effect>>& Dictionary() {
  static std::optional<std::map<std::int32_t, l_Effect>> dic;
  return dic;
}

}  // namespace

const std::optional<std::map<std::int32_t, l_Effect>>& l_Effect::Dic() { return Dictionary(); }

void l_Effect::ListToDictionary() {
  Dictionary() = RowsByKey<l_Effect, std::int32_t>([](const l_Effect& row) { return row; });
}

void l_Effect::Unload() {
  TableRows<l_Effect>::Unload();
  Dictionary().reset();
}

}  // namespace tidebook
