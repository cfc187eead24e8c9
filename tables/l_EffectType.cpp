#include "tables/l_EffectType.h"

#include <vector>

#include "tables/RowsByKey.h"

namespace tidebook {

bool l_EffectType::Is_Base() const {
  return effectType == e_EffectType::Strength || effectType == e_EffectType::Fortitude ||
         effectType == e_EffectType::Insight;
}

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<e_EffectType, l_EffectType>>& Dictionary() {
  static std::optional<std::map<e_EffectType, l_EffectType>> dic;
  return dic;
}

constexpr std::size_t kMostIndexed = 4096;

}  // namespace

const std::optional<std::map<e_EffectType, l_EffectType>>& l_EffectType::Dic() { return Dictionary(); }

// A number beyond the indexed ones, which a table could still name.
const l_EffectType* l_EffectType::FindBeyondNumbers(e_EffectType type) {
  const auto& dictionary = Dictionary();
  if (!dictionary) return nullptr;
  const auto found = dictionary->find(type);
  return found == dictionary->end() ? nullptr : &found->second;
}

void l_EffectType::ListToDictionary() {
  Dictionary() = RowsByKey<l_EffectType, e_EffectType>([](const l_EffectType& row) { return row; });
  std::vector<const l_EffectType*>& rows = by_number_;
  rows.clear();
  for (const auto& [type, row] : *Dictionary()) {
    // A negative number wraps to a large one and is left to the dictionary.
    const auto number = static_cast<std::size_t>(type);
    if (number >= kMostIndexed) continue;
    if (number >= rows.size()) rows.resize(number + 1, nullptr);
    rows[number] = &row;
  }
}

void l_EffectType::Unload() {
  TableRows<l_EffectType>::Unload();
  Dictionary().reset();
  by_number_.clear();
}

}  // namespace tidebook
