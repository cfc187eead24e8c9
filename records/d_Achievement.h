#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/DictionaryReading.h"
#include "records/d_Base.h"
#include "tables/e_ClassType.h"

namespace tidebook {

class l_Achievement;

// What a story has counted towards the achievements of its captain's class, and which of them
// were reached at the last evaluation.
//
// Display values where a division has nothing to divide by:
// - GetProgress() of a story without goals (a class with no achievement rows) is 0.
// - A row whose goal is 0 or less asks for nothing, so it counts as reached: its progress is 1
//   and the first evaluation reports it.
class d_Achievement : public d_Base {
 public:
  using Counts = std::map<std::int32_t, std::int32_t>;

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("achi_gold", self.achi_gold);
    visit("list_goal", self.list_goal);
    visit("json_dic_achi_dis", self.json_dic_achi_dis);
    visit("json_dic_achi_node", self.json_dic_achi_node);
    visit("json_dic_achi_item", self.json_dic_achi_item);
    visit("json_dic_achi_cargo", self.json_dic_achi_cargo);
    visit("captain_type", self.captain_type);
  }

  // The stored texts written from dictionaries, each with its dictionary.
  template <typename Self, typename Visit>
  static void DerivedTexts(Self& self, Visit&& visit) {
    visit(self.json_dic_achi_dis, self.dic_achi_dis);
    visit(self.json_dic_achi_node, self.dic_achi_node);
    visit(self.json_dic_achi_item, self.dic_achi_item);
    visit(self.json_dic_achi_cargo, self.dic_achi_cargo);
  }

  std::int32_t achi_gold = 0;
  Counts dic_achi_dis;    // nautical miles per chapter id
  Counts dic_achi_node;   // visits per event node id
  Counts dic_achi_item;   // items gained per item id
  Counts dic_achi_cargo;  // cargo gained per cargo id
  std::vector<bool> list_goal;
  std::string json_dic_achi_dis;
  std::string json_dic_achi_node;
  std::string json_dic_achi_item;
  std::string json_dic_achi_cargo;
  e_ClassType captain_type{};  // no class until Initialize
  std::vector<const l_Achievement*> list_achievement;

  void Initialize(e_ClassType type);

  void Action_Gold(std::int32_t value);
  void Action_SailingDistance(std::int32_t chapter_id, std::int32_t value);
  void Action_Node(std::int32_t node_id);
  void Action_Item(std::int32_t item_id);
  void Action_Cargo(std::int32_t cargo_id);

  std::int32_t GetAchievement_Value(const l_Achievement& row) const;
  // value ÷ goal; 0 for no row (or an id this class does not have).
  float GetAchievement_Progress(const l_Achievement* row) const;
  float GetAchievement_Progress(std::int32_t id) const;
  // The indexes into list_achievement of the achievements reached since the last evaluation.
  std::vector<std::int32_t> Result_Achievement();
  float GetProgress() const;

  void SaveSetting() override;
  void LoadSetting() override;

 private:
  void FindRows();

  using CountsReading = DictionaryReading<std::int32_t, std::int32_t>;
  CountsReading dis_reading_;
  CountsReading node_reading_;
  CountsReading item_reading_;
  CountsReading cargo_reading_;
};

}  // namespace tidebook
