#include "tables/l_Sailor.h"

#include "tables/TableError.h"

namespace tidebook {

namespace {

const l_Sailor* LevelOfClass(e_ClassType class_id, std::int64_t level) {
  return l_Sailor::First([&](const l_Sailor& row) { return row.ClassID() == class_id && row.Lv() == level; });
}

}  // namespace

std::vector<const l_Sailor*> l_Sailor::GetBaseSailorList() {
  std::vector<const l_Sailor*> rows;
  for (const l_Sailor& row : Rows()) {
    if (row.Lv() == 1) rows.push_back(&row);
  }
  return rows;
}

const l_Sailor& l_Sailor::GetRandom(const RandomRange& random) {
  std::vector<const l_Sailor*> base = GetBaseSailorList();
  if (base.empty()) throw TableError(std::string(TableName), 0, "no level-1 row to draw a recruit from");
  return *base[DrawIndex(random, base.size())];
}

const l_Sailor* l_Sailor::GetNext(const l_Sailor* table) {
  if (table == nullptr) return nullptr;
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} + 1);
}

const l_Sailor* l_Sailor::GetPrevious(const l_Sailor* table) {
  if (table == nullptr) return nullptr;
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} - 1);
}

const l_Sailor* l_Sailor::GetLevel(const l_Sailor* table, std::int32_t level_count) {
  if (table == nullptr) return nullptr;
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} + level_count);
}

void l_Sailor::SetFieldValues(l_Sailor& row, const CsvRow& values) {
  row.id = values.Int("Id");
  row.classID = values.Enum<e_ClassType>("ClassID");
  row.lv = values.Int("Lv");
  row.needExp = values.Int("NeedExp");
  row.strength = values.Int("Strength");
  row.fortitude = values.Int("Fortitude");
  row.insight = values.Int("Insight");
  row.combat = values.Int("Combat");
  row.sailing = values.Int("Sailing");
  row.fishing = values.Int("Fishing");
  row.foraging = values.Int("Foraging");
  row.exploring = values.Int("Exploring");
  row.gunnery = values.Int("Gunnery");
  row.medicine = values.Int("Medicine");
  row.carpentry = values.Int("Carpentry");
  row.persuade = values.Int("Persuade");
  row.intimidate = values.Int("Intimidate");
  row.luck = values.Int("Luck");
  row.maxCrew = values.Int("MaxCrew");
  row.maxMorale = values.Int("MaxMorale");
  row.captainEffectID = values.Int("CaptainEffectID");
  row.activeSkillID = values.Int("ActiveSkillID");
  row.passiveSkillID = values.Int("PassiveSkillID");
}

}  // namespace tidebook
