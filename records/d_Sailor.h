/*
 * Keeps the whole state of one crew member in public fields, split into what Fields lists and what
 * it leaves out. The effect dictionaries are left out and travel as texts: DerivedTexts pairs each
 * with its text, so a text matches its dictionary only once it has been written from it, and a
 * dictionary matches a loaded text only once that has been read. The table row pointers and the
 * buff and debuff lists are not listed either, so a new record filled through Fields alone still
 * has them null or empty.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/DictionaryReading.h"
#include "records/d_Base.h"
#include "records/d_Item.h"
#include "records/d_Log.h"
#include "records/eExpState.h"
#include "records/eFoodState.h"
#include "records/eSailorState.h"
#include "tables/e_BuffType.h"
#include "tables/e_ClassType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// Declared only, since this header needs no more than pointers and references to them; code that
// reads a row has to include its table header.
class l_BaseMoraleCheck;
class l_Chapter;
class l_Class;
class l_DuelSkills;
class l_EffectType;
class l_Sailor;
class l_SailorAsset;

// One member of the crew, the captain (uid -1) or a recruit: class and level, base, final and
// voyage-buff values of every effect, morale, hunger, items and conditions, and the daily rules
// a voyage applies to it.
class d_Sailor : public d_Base {
 public:
  using StatDictionary = std::map<e_EffectType, std::int32_t>;

  // Self is deduced, so one list serves both a const sailor being read and a mutable one being
  // filled. A member missing here is unseen by every visitor.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("uid", self.uid);
    visit("tid", self.tid);
    visit("aid", self.aid);
    visit("name", self.name);
    visit("is_on_board", self.is_on_board);
    visit("is_refuse", self.is_refuse);
    visit("is_refuse_enable", self.is_refuse_enable);
    visit("state", self.state);
    visit("sub_type", self.sub_type);
    visit("lv", self.lv);
    visit("exp", self.exp);
    visit("earn_lv", self.earn_lv);
    visit("pre_progress", self.pre_progress);
    visit("cur_morale", self.cur_morale);
    visit("food_consume", self.food_consume);
    visit("continuous_starving", self.continuous_starving);
    visit("list_item", self.list_item);
    visit("list_condition", self.list_condition);
    visit("json_dic_base_stat", self.json_dic_base_stat);
    visit("json_dic_stat", self.json_dic_stat);
    visit("json_dic_buff", self.json_dic_buff);
    visit("json_dic_buff_revolt", self.json_dic_buff_revolt);
  }

  // The stored texts written from dictionaries, each with its dictionary.
  template <typename Self, typename Visit>
  static void DerivedTexts(Self& self, Visit&& visit) {
    // Text first, dictionary second. A new dictionary needs a pair here, its text in Fields and a
    // reading at the end of the class.
    visit(self.json_dic_base_stat, self.dic_base_stat);
    visit(self.json_dic_stat, self.dic_stat);
    visit(self.json_dic_buff, self.dic_buff);
    visit(self.json_dic_buff_revolt, self.dic_buff_revolt);
  }

  std::int32_t uid = 0;
  std::int32_t tid = 0;
  std::int32_t aid = 0;
  std::string name;
  // Kept in step with the story's list of ship crew ids: boarding sets it, leaving the ship clears
  // it.
  bool is_on_board = false;
  bool is_refuse = false;
  bool is_refuse_enable = false;
  // Is_Freedom tests for Default, and the story's cure lists take only sailors in that state. A
  // blank record starts as None, so it is not free.
  eSailorState state = eSailorState::None;
  e_ClassType sub_type = e_ClassType::Buccaneer;
  std::int32_t lv = 0;
  std::int32_t exp = 0;
  std::int32_t earn_lv = 0;
  float pre_progress = 0.0f;
  // Measured against GetFinalStat(Morale): a free sailor below that value is listed for a morale
  // cure, one at or above it is not.
  std::int32_t cur_morale = 0;
  eFoodState food_consume = eFoodState::None;
  std::int32_t continuous_starving = 0;
  // Walking a map meets the types in enumerator order. A type that was not added has no key, and
  // operator[] would insert it with 0.
  StatDictionary dic_base_stat;
  StatDictionary dic_stat;
  StatDictionary dic_buff;
  StatDictionary dic_buff_revolt;
  std::vector<d_Item> list_item;
  std::vector<d_Item> list_condition;
  std::string json_dic_base_stat;
  std::string json_dic_stat;
  std::string json_dic_buff;
  std::string json_dic_buff_revolt;

  // Plain pointers to table rows: the sailor does not own them, and a copied or moved sailor
  // points at the same rows.
  const l_SailorAsset* l_asset = nullptr;
  const l_Sailor* l_pre_table = nullptr;
  const l_Sailor* l_cur_table = nullptr;
  const l_Sailor* l_next_table = nullptr;
  const l_DuelSkills* l_active_skill = nullptr;
  const l_DuelSkills* l_passive_skill = nullptr;
  std::vector<d_Item> list_buff;
  // A sailor with only incurable debuffs is sick by Is_Sick, yet the story's clinic list passes
  // over them, as it looks at the curable ones alone.
  std::vector<d_Item> list_debuff_curable;
  std::vector<d_Item> list_debuff_incurable;
  // A snapshot taken by SetKeepedFreedom: it keeps that moment's answer when state changes later,
  // and it is not among the visited fields.
  bool Is_KeepedFreedom = false;

  // The story keeps the captain outside its crew list and finds it by this uid. A blank record has
  // uid 0 and so is not the captain.
  bool Is_Captain() const { return uid == -1; }
  bool Is_Freedom() const { return state == eSailorState::Default; }
  bool Is_Sick() const { return !list_debuff_curable.empty() || !list_debuff_incurable.empty(); }
  // Also true on a blank record, whose next row is still null, so the answer counts only once the
  // table rows are set.
  bool Is_MaxLevel() const { return l_next_table == nullptr; }
  // The story asks the captain for this and compares it with the size of its crew list, which does
  // not count the captain.
  std::int32_t MaxCrew() const;
  e_ClassType Type() const;
  std::string AssetName() const;

  // Creation and levels.
  void initialize(std::int32_t new_uid, const std::string& new_name, const l_Sailor& table);
  eExpState AddExp(std::int32_t amount);
  void AddLevel(std::int32_t level);
  void level_up();
  void level_down();
  std::int32_t GetNeedExp() const;
  float GetExpProgress() const;

  // Effect values, clamped to 0 .. the type's maximum; percentage types read around 100.
  std::int32_t GetBaseStat(e_EffectType type) const;
  std::int32_t GetFureStat(e_EffectType type) const;
  std::int32_t GetFinalStat(e_EffectType type) const;
  std::int32_t GetRebellionStat(e_EffectType type) const;
  std::int32_t GetAllDice(bool is_rebellion) const;

  // The voyage.
  void OnSail();
  std::vector<d_Log> OnNextDay(std::int32_t days, std::int32_t index, const l_Chapter& t_chapter);
  void OnReturnSail(std::vector<d_Log>& list_log);
  void OnMissing();
  void OnDeath();
  void OnReturnMissing();

  // Morale.
  void AddMorale_Level(std::int32_t input);
  void AddMorale_Int(std::int32_t morale, bool is_food);
  void AddMorale_Percent(std::int32_t per);
  std::int32_t GetMoraleLevel(std::int32_t extra = 0) const;
  static std::int32_t GetMoraleDefaultRate(std::int32_t level);
  const l_BaseMoraleCheck* GetMoraleTable() const;
  std::int32_t GetRebel() const;

  // Stats and buffs.
  void AddStat(bool is_add, std::int32_t effect_id);
  void AddStat(e_EffectType type, std::int32_t value);
  void AddStat_Event(e_EffectType type, std::int32_t value);
  void AddBuff(e_EffectType type, std::int32_t value);
  void AddBuff_Revolt(e_EffectType type, std::int32_t value);
  // What the values of dic pass on to the rest of the crew through the link table, in the
  // table's order: a giver's buffs are found once and added to every receiver.
  using BuffList = std::vector<std::pair<e_EffectType, std::int32_t>>;
  static void LinkedBuffs(const StatDictionary& dic, BuffList& buffs);
  void AddBuff(const BuffList& buffs);
  void AddBuff_Revolt(const BuffList& buffs);
  void refresh_final_stat();

  // Items and conditions.
  void AddItem(const d_Item& item);
  bool RemoveItem(std::int32_t id);
  bool RemoveItem(const d_Item& item);
  void CureItem();
  bool Have_Debuff(e_BuffType type) const;
  bool Have_ItemBuff(std::int32_t id) const;
  void refresh_condition_item();

  // Food.
  std::int32_t GetFoodConsumeCount() const;
  std::int32_t GetNextFoodConsumeCount() const;

  // Class.
  const l_Class* GetClassType() const;
  void SetSubClass(e_ClassType type);
  void SetKeepedFreedom() { Is_KeepedFreedom = Is_Freedom(); }

  // The story runs both on the captain, the recruit and each crew member, so they also meet a
  // blank recruit when nobody waits in the tavern.
  void SaveSetting() override;
  void LoadSetting() override;

 private:
  static std::int32_t FoodCount(eFoodState ration, std::int32_t food_consume_percent);
  void FindTableRows();
  void AddLevelColumns(const l_Sailor& row, int sign);
  void AddToClamped(StatDictionary& dictionary, e_EffectType type, std::int32_t value) const;
  std::int32_t ReadClamped(e_EffectType type, std::int32_t stored) const;
  static std::int32_t ReadClamped(const l_EffectType& row, std::int32_t stored);
  void AfterItemsChanged();

  using StatReading = DictionaryReading<e_EffectType, std::int32_t>;
  StatReading base_stat_reading_;
  StatReading stat_reading_;
  StatReading buff_reading_;
  StatReading buff_revolt_reading_;
};

}  // namespace tidebook
