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

}  // namespace tidebook
