#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// Stats one sailor holds that pass on to the rest of the crew as another stat.
class l_LinkBuff : public TableRows<l_LinkBuff> {
 public:
  static constexpr std::string_view TableName = "l_LinkBuff";

  std::int32_t ID() const { return iD; }
  e_EffectType EffectType() const { return effectType; }
  e_EffectType LinkType() const { return linkType; }

  // LinkType by EffectType; absent until set-up calls ListToDictionary.
  static const std::optional<std::map<e_EffectType, e_EffectType>>& Dic();
  // Throws TableError on the line of a second row with the same EffectType.
  static void ListToDictionary();
  static void Unload();

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID"), self.iD);
    visit(TableColumn("EffectType").Key(), self.effectType);
    visit(TableColumn("LinkType"), self.linkType);
  }

 private:
  std::int32_t iD = 0;
  e_EffectType effectType{};
  e_EffectType linkType{};
};

}  // namespace tidebook
