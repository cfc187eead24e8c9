/*
 * Loads class levels and finds a row from its class and level. The index stores row positions, so
 * it must always match the list in use: a load replaces both and Unload clears both. The next,
 * previous and several-levels-away look-ups all go through LevelOfClass.
 */
#include "tables/l_Sailor.h"

#include <optional>
#include <utility>

#include "tables/TableError.h"

namespace tidebook {

void l_Sailor::LoadFromCSV(std::string_view csv, std::string_view source_name) {
  ReadResult result = ReadRows(csv, source_name, [](const l_Sailor&, const CsvRow&) {});
  // Built before Replace because it reads result.rows, which the move gives away. Positions stay
  // right since the move keeps the row order.
  auto by_class_level = RowIndex<ClassLevel>::Of(std::span<const l_Sailor>(result.rows), [](const l_Sailor& row) {
    return std::optional<ClassLevel>({static_cast<std::int64_t>(row.classID), row.lv});
  });
  Replace(std::move(result));
  by_class_level_ = std::move(by_class_level);
}

void l_Sailor::Unload() {
  TableRows::Unload();
  by_class_level_.Clear();
}

const l_Sailor* l_Sailor::LevelOfClass(e_ClassType class_id, std::int64_t level) {
  const std::size_t at = by_class_level_.Find({static_cast<std::int64_t>(class_id), level});
  return at == RowIndex<ClassLevel>::kNone ? nullptr : &Rows()[at];
}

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
  // Widened to 64 bits before adding, so the highest 32-bit level cannot overflow.
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} + 1);
}

const l_Sailor* l_Sailor::GetPrevious(const l_Sailor* table) {
  if (table == nullptr) return nullptr;
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} - 1);
}

const l_Sailor* l_Sailor::GetLevel(const l_Sailor* table, std::int32_t level_count) {
  if (table == nullptr) return nullptr;
  // A negative count goes down: from level 5, a count of -2 looks for level 3.
  return LevelOfClass(table->ClassID(), std::int64_t{table->Lv()} + level_count);
}

}  // namespace tidebook
