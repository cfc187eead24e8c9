#include "tables/l_BaseMoraleCheck.h"

#include "tables/RowsByKey.h"

namespace tidebook {

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<std::int32_t, l_BaseMoraleCheck>>& Dictionary() {
  static std::optional<std::map<std::int32_t, l_BaseMoraleCheck>> dic;
  return dic;
}

}  // namespace

const std::optional<std::map<std::int32_t, l_BaseMoraleCheck>>& l_BaseMoraleCheck::Dic() {
  return Dictionary();
}

void l_BaseMoraleCheck::ListToDictionary() {
  Dictionary() = RowsByKey<l_BaseMoraleCheck, std::int32_t>([](const l_BaseMoraleCheck& row) { return row; });
}

void l_BaseMoraleCheck::Unload() {
  TableRows<l_BaseMoraleCheck>::Unload();
  Dictionary().reset();
}

}  // namespace tidebook
