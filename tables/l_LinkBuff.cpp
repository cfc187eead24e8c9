#include "tables/l_LinkBuff.h"

#include "tables/RowsByKey.h"

namespace tidebook {

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<e_EffectType, e_EffectType>>& Dictionary() {
  static std::optional<std::map<e_EffectType, e_EffectType>> dic;
  return dic;
}

}  // namespace

const std::optional<std::map<e_EffectType, e_EffectType>>& l_LinkBuff::Dic() { return Dictionary(); }

void l_LinkBuff::ListToDictionary() {
  Dictionary() = RowsByKey<l_LinkBuff, e_EffectType>([](const l_LinkBuff& row) { return row.LinkType(); });
}

void l_LinkBuff::Unload() {
  TableRows<l_LinkBuff>::Unload();
  Dictionary().reset();
}

}  // namespace tidebook
