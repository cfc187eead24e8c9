#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// The stat catalogue: whether a stat is a percentage, its upper bound and its name.
class l_EffectType : public TableRows<l_EffectType> {
 public:
  static constexpr std::string_view TableName = "l_EffectType";

  std::int32_t Id() const { return id; }
  e_EffectType EffectType() const { return effectType; }
  std::int32_t ValueType() const { return valueType; }
  std::int32_t MaxValue() const { return maxValue; }
  std::int32_t EffectNameLID() const { return effectNameLID; }

  // Strength, Fortitude and Insight: the three base stats the sailor displays set apart.
  bool Is_Base() const;

  // Rows by EffectType; absent until set-up calls ListToDictionary. The rows are copies,
  // so a reload of the table cannot leave them dangling.
  static const std::optional<std::map<e_EffectType, l_EffectType>>& Dic();
  // The row of Dic for a type, found by the type's number: sailors read their stats through it
  // many times an operation. nullptr for a type Dic lacks, or before ListToDictionary.
  static const l_EffectType* Find(e_EffectType type) {
    // A negative number wraps to a large one and is left to the dictionary.
    const auto number = static_cast<std::size_t>(type);
    return number < by_number_.size() ? by_number_[number] : FindBeyondNumbers(type);
  }
  // Throws TableError on the line of a second row with the same EffectType.
  static void ListToDictionary();
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id"), self.id);
    visit(TableColumn("EffectType").Key(), self.effectType);
    visit(TableColumn("ValueType"), self.valueType);
    visit(TableColumn("MaxValue"), self.maxValue);
    visit(TableColumn("EffectNameLID").ShownText(), self.effectNameLID);
  }

 private:
  static const l_EffectType* FindBeyondNumbers(e_EffectType type);

  std::int32_t id = 0;
  e_EffectType effectType{};
  std::int32_t valueType = 0;
  std::int32_t maxValue = 0;
  std::int32_t effectNameLID = 0;

  // Dic's rows by the type's number; the numbers are those of e_EffectType, a few dozen.
  static inline std::vector<const l_EffectType*> by_number_;
};

}  // namespace tidebook
