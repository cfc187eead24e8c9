/*
 * Turns each row class into a record of type-free functions, so that a caller can load, count,
 * describe or walk a table knowing only its name. Of binds one class's static functions, All keeps
 * the records in one list and Find searches it. The records hold no rows: those belong to the row
 * classes, so loading or unloading through a record changes what every user of that class sees.
 */
#include "tables/TableCatalog.h"

#include <algorithm>
#include <type_traits>

#include "services/utility/EnumNames.h"
#include "tables/TableProblemList.h"
#include "tables/l_Achievement.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_Class.h"
#include "tables/l_ConditionType.h"
#include "tables/l_DayMessage.h"
#include "tables/l_Dialogue.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_Enemy.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_NamePool.h"
#include "tables/l_Pet.h"
#include "tables/l_Port.h"
#include "tables/l_ResultType.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "tables/l_SystemVariable.h"
#include "tables/l_WeatherPool.h"

namespace tidebook {

namespace {

// The member's type picks the branch at compile time: a number or text is copied as it is, and
// whatever else a class declares must be an enumeration that EnumName accepts.
template <typename Member>
TableCatalog::CellValue ValueOf(const Member& member) {
  if constexpr (std::is_same_v<Member, std::int32_t> || std::is_same_v<Member, std::string>) {
    return member;
  } else {
    return EnumName(member);
  }
}

template <typename Row>
TableCatalog::Table Of() {
  // The initialisers are matched to Table's fields by position. Swapping two alike, such as loaded
  // and row_count, would still compile, since a bool and a size convert into each other.
  return TableCatalog::Table{
      std::string(Row::TableName),
      [](std::string_view csv, std::string_view source) { Row::LoadFromCSV(csv, source); },
      [] { Row::Unload(); },
      [] { return Row::List().has_value(); },
      [] { return Row::Rows().size(); },
      [] { return TableProblemList::SourceOf<Row>(); },
      [] { return Row::ColumnNames(); },
      [](const TableCatalog::RowVisit& visit) {
        // One vector serves all rows of a walk and is cleared before each, so a visitor must copy
        // the cells it wants to keep.
        std::vector<TableCatalog::Cell> cells;
        for (const Row& row : Row::Rows()) {
          cells.clear();
          Row::Columns(row, [&cells](const TableColumn& column, const auto& member) {
            cells.push_back({column, ValueOf(member)});
          });
          visit(Row::LineOf(row), cells);
        }
      },
  };
}

}  // namespace

const std::vector<TableCatalog::Table>& TableCatalog::All() {
  // Built on the first call and never changed afterwards, which is why Find may hand out pointers
  // into it.
  static const std::vector<Table> tables = {
      Of<l_Achievement>(), Of<l_BaseMoraleCheck>(), Of<l_Cargo>(),         Of<l_Chapter>(),
      Of<l_Class>(),       Of<l_ConditionType>(),   Of<l_DayMessage>(),    Of<l_Dialogue>(),
      Of<l_DuelSkills>(),  Of<l_Effect>(),          Of<l_EffectType>(),    Of<l_Enemy>(),
      Of<l_EventChoice>(), Of<l_EventNode>(),       Of<l_EventPool>(),     Of<l_Event>(),
      Of<l_GuideContents>(), Of<l_Guide>(),         Of<l_ItemBuff>(),      Of<l_Language>(),
      Of<l_LinkBuff>(),    Of<l_NamePool>(),        Of<l_Pet>(),           Of<l_Port>(),
      Of<l_ResultType>(),  Of<l_SailorAsset>(),     Of<l_Sailor>(),        Of<l_Ship>(),
      Of<l_ShipType>(),    Of<l_SystemVariable>(),  Of<l_WeatherPool>(),
  };
  return tables;
}

const TableCatalog::Table* TableCatalog::Find(std::string_view name) {
  const auto& tables = All();
  auto found = std::find_if(tables.begin(), tables.end(), [&](const Table& table) { return table.name == name; });
  return found == tables.end() ? nullptr : &*found;
}

}  // namespace tidebook
