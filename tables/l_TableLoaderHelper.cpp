#include "tables/l_TableLoaderHelper.h"

#include "tables/TableError.h"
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

// A missing local copy gives the table no text, which fails like any other bad table.
template <typename Row>
void LoadRows(const std::optional<std::string>& csv) {
  if (!csv) throw TableError(std::string(Row::TableName) + ".csv", 0, "there is no local copy of the table");
  Row::LoadFromCSV(*csv);
}

}  // namespace

// One line per table: the entry's name is built from the class, so the two never disagree.
#define TIDEBOOK_LOADING_ENTRY(table) Entry{"LoadFromCSV_" #table, &LoadRows<table>}

const std::vector<l_TableLoaderHelper::Entry>& l_TableLoaderHelper::Entries() {
  static const std::vector<Entry> entries = {
      TIDEBOOK_LOADING_ENTRY(l_Achievement),
      TIDEBOOK_LOADING_ENTRY(l_BaseMoraleCheck),
      TIDEBOOK_LOADING_ENTRY(l_Cargo),
      TIDEBOOK_LOADING_ENTRY(l_Chapter),
      TIDEBOOK_LOADING_ENTRY(l_Class),
      TIDEBOOK_LOADING_ENTRY(l_ConditionType),
      TIDEBOOK_LOADING_ENTRY(l_DayMessage),
      TIDEBOOK_LOADING_ENTRY(l_Dialogue),
      TIDEBOOK_LOADING_ENTRY(l_DuelSkills),
      TIDEBOOK_LOADING_ENTRY(l_Effect),
      TIDEBOOK_LOADING_ENTRY(l_EffectType),
      TIDEBOOK_LOADING_ENTRY(l_Enemy),
      TIDEBOOK_LOADING_ENTRY(l_EventChoice),
      TIDEBOOK_LOADING_ENTRY(l_EventNode),
      TIDEBOOK_LOADING_ENTRY(l_EventPool),
      TIDEBOOK_LOADING_ENTRY(l_Event),
      TIDEBOOK_LOADING_ENTRY(l_GuideContents),
      TIDEBOOK_LOADING_ENTRY(l_Guide),
      TIDEBOOK_LOADING_ENTRY(l_ItemBuff),
      TIDEBOOK_LOADING_ENTRY(l_Language),
      TIDEBOOK_LOADING_ENTRY(l_LinkBuff),
      TIDEBOOK_LOADING_ENTRY(l_NamePool),
      TIDEBOOK_LOADING_ENTRY(l_Pet),
      TIDEBOOK_LOADING_ENTRY(l_Port),
      TIDEBOOK_LOADING_ENTRY(l_ResultType),
      TIDEBOOK_LOADING_ENTRY(l_SailorAsset),
      TIDEBOOK_LOADING_ENTRY(l_Sailor),
      TIDEBOOK_LOADING_ENTRY(l_Ship),
      TIDEBOOK_LOADING_ENTRY(l_ShipType),
      TIDEBOOK_LOADING_ENTRY(l_SystemVariable),
      TIDEBOOK_LOADING_ENTRY(l_WeatherPool),
  };
  return entries;
}

#undef TIDEBOOK_LOADING_ENTRY

std::set<std::string> l_TableLoaderHelper::TableNames() {
  std::set<std::string> names;
  for (const Entry& entry : Entries()) names.insert(entry.name.substr(kEntryPrefix.size()));
  return names;
}

}  // namespace tidebook
