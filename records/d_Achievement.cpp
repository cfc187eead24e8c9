/*
 * Counts gold, sailed miles, visited nodes, items and cargo for a story and compares the counts
 * with the achievement rows of the captain's class. The Action methods add to the counters,
 * GetAchievement_Value picks the counter a row asks about, and Result_Achievement turns progress
 * into flags and returns the newly reached indexes. Those flags pair with list_achievement by
 * position, so both depend on the order of the table rows. SaveSetting must run before the fields
 * are written and LoadSetting after they are read, because the dictionaries themselves are stored
 * only as texts.
 */
#include "records/d_Achievement.h"

#include <algorithm>
#include <limits>

#include "records/Serialization.h"
#include "tables/l_Achievement.h"

namespace tidebook {

namespace {

using CountsText = Serialization<std::int32_t, std::int32_t>;

// Counters saturate at the 32-bit range instead of wrapping round.
void AddTo(std::int32_t& counter, std::int32_t value) {
  // The sum is formed in 64 bits, since a signed 32-bit overflow would be undefined before clamp
  // could act: 2147483647 + 5 stays 2147483647.
  counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{counter} + value,
                                                               std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CountOf(const d_Achievement::Counts& counts, std::int32_t id) {
  // A lookup with find leaves the map as it is; an id never counted reads as 0 without gaining an
  // entry.
  const auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

float Ratio(std::int32_t value, std::int32_t goal) {
  if (goal <= 0) return 1.0f;
  // Both sides are converted first, because an integer division would turn 3 of 4 into 0 instead
  // of 0.75. The result is not capped: 6 of 4 gives 1.5.
  return static_cast<float>(value) / static_cast<float>(goal);
}

}  // namespace

void d_Achievement::Initialize(e_ClassType type) {
  captain_type = type;
  FindRows();
}

void d_Achievement::FindRows() {
  // Cleared first so that a second call, such as a load after Initialize, does not list the rows
  // twice.
  list_achievement.clear();
  for (const l_Achievement& row : l_Achievement::Rows()) {
    if (row.CaptainType() == captain_type) list_achievement.push_back(&row);
  }
}

void d_Achievement::Action_Gold(std::int32_t value) {
  if (value >= 0) AddTo(achi_gold, value);
}

void d_Achievement::Action_SailingDistance(std::int32_t chapter_id, std::int32_t value) {
  // A chapter's first entry is created at 0 by the subscript, then added to.
  AddTo(dic_achi_dis[chapter_id], value);
}

void d_Achievement::Action_Node(std::int32_t node_id) { AddTo(dic_achi_node[node_id], 1); }

void d_Achievement::Action_Item(std::int32_t item_id) { AddTo(dic_achi_item[item_id], 1); }

void d_Achievement::Action_Cargo(std::int32_t cargo_id) { AddTo(dic_achi_cargo[cargo_id], 1); }

std::int32_t d_Achievement::GetAchievement_Value(const l_Achievement& row) const {
  switch (row.AchievementType()) {
    case e_AchievementType::Gold: return achi_gold;
    case e_AchievementType::SailDistance: return CountOf(dic_achi_dis, row.AchievementValue());
    case e_AchievementType::NodeID: return CountOf(dic_achi_node, row.AchievementValue());
    case e_AchievementType::ItemBuffID: return CountOf(dic_achi_item, row.AchievementValue());
    case e_AchievementType::CargoID: return CountOf(dic_achi_cargo, row.AchievementValue());
  }
  // Reached only by a type value outside the cases above; such a row counts as 0.
  return 0;
}

float d_Achievement::GetAchievement_Progress(const l_Achievement* row) const {
  if (!row) return 0.0f;
  return Ratio(GetAchievement_Value(*row), row->AchievementGoal());
}

float d_Achievement::GetAchievement_Progress(std::int32_t id) const {
  const auto found = std::find_if(list_achievement.begin(), list_achievement.end(),
                                  [id](const l_Achievement* row) { return row->Id() == id; });
  // An unknown id becomes a null row, which the pointer overload answers with 0.
  return GetAchievement_Progress(found == list_achievement.end() ? nullptr : *found);
}

std::vector<std::int32_t> d_Achievement::Result_Achievement() {
  std::vector<std::int32_t> reached;
  for (std::size_t i = 0; i < list_achievement.size(); ++i) {
    // The flags grow to match the rows, so a row without a flag yet starts as not reached.
    if (list_goal.size() <= i) list_goal.push_back(false);
    // Must be a bool copy taken before the write below; auto would give a vector<bool> proxy that
    // reads the new value.
    const bool previous = list_goal[i];
    const bool now = GetAchievement_Progress(list_achievement[i]) >= 1.0f;
    list_goal[i] = now;
    // Only a change from false to true is reported, so a second call with unchanged counters
    // returns an empty list.
    if (!previous && now) reached.push_back(static_cast<std::int32_t>(i));
  }
  return reached;
}

float d_Achievement::GetProgress() const {
  if (list_goal.empty()) return 0.0f;
  // Counts flags from the last evaluation, not live counters: 3 of 4 flags set gives 0.75.
  const auto done = std::count(list_goal.begin(), list_goal.end(), true);
  return static_cast<float>(done) / static_cast<float>(list_goal.size());
}

void d_Achievement::SaveSetting() {
  CountsText::WriteJsonText(dic_achi_dis, json_dic_achi_dis);
  CountsText::WriteJsonText(dic_achi_node, json_dic_achi_node);
  CountsText::WriteJsonText(dic_achi_item, json_dic_achi_item);
  CountsText::WriteJsonText(dic_achi_cargo, json_dic_achi_cargo);
}

void d_Achievement::LoadSetting() {
  dis_reading_.Read(json_dic_achi_dis, dic_achi_dis);
  node_reading_.Read(json_dic_achi_node, dic_achi_node);
  item_reading_.Read(json_dic_achi_item, dic_achi_item);
  cargo_reading_.Read(json_dic_achi_cargo, dic_achi_cargo);
  // Needs captain_type already read, as the rows are chosen by it.
  FindRows();
}

}  // namespace tidebook
