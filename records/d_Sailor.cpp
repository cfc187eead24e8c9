/*
 * Runs a sailor's life: rolling starting stats, moving between level rows, carrying items and
 * conditions, and passing days at sea. Stats flow from dic_base_stat through refresh_final_stat,
 * which applies items and conditions, into dic_stat; voyage buffs sit in their own dictionaries
 * and are added when a value is read. Code that changes base stats, items or conditions must
 * therefore refresh afterwards, and code that changes l_cur_table must call FindTableRows.
 * cur_morale is a running amount measured against the final Morale stat, and most daily outcomes
 * depend on the level it gives.
 */
#include "records/d_Sailor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "records/SailorStats.h"
#include "records/Serialization.h"
#include "services/utility/GameMath.h"
#include "services/utility/GameUtility.h"
#include "services/utility/EnumNames.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_Sailor.h"
#include "tables/l_SailorAsset.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

using StatDictionary = d_Sailor::StatDictionary;

std::int32_t Tuning(e_SystemVariable key) { return l_SystemVariable::GetData<std::int32_t>(key); }

const l_EffectType* EffectTypeRow(e_EffectType type) { return l_EffectType::Find(type); }

// For callers that cannot go on without the row; EffectTypeRow gives nullptr for those that can.
const l_EffectType& RequiredEffectTypeRow(e_EffectType type) {
  const l_EffectType* row = EffectTypeRow(type);
  if (!row) throw std::out_of_range("l_EffectType has no row for " + EnumName(type));
  return *row;
}

// Reads a missing type as 0 without inserting it, so lookups do not change what gets saved.
std::int32_t Entry(const StatDictionary& dictionary, e_EffectType type) {
  const auto found = dictionary.find(type);
  return found == dictionary.end() ? 0 : found->second;
}

// The level columns of a sailor row, by the effect type they feed.
struct LevelColumn {
  e_EffectType type;
  std::int32_t (l_Sailor::*column)() const;
};

// Shared by initialize and AddLevelColumns, so a stat added here is both rolled at creation and
// raised with levels. Morale and MaxCrew are left out because they are not rolled and are handled
// separately in both places.
constexpr std::array<LevelColumn, 14> kRolledColumns = {{
    {e_EffectType::Strength, &l_Sailor::Strength},   {e_EffectType::Fortitude, &l_Sailor::Fortitude},
    {e_EffectType::Insight, &l_Sailor::Insight},     {e_EffectType::Combat, &l_Sailor::Combat},
    {e_EffectType::Sailing, &l_Sailor::Sailing},     {e_EffectType::Fishing, &l_Sailor::Fishing},
    {e_EffectType::Foraging, &l_Sailor::Foraging},   {e_EffectType::Exploring, &l_Sailor::Exploring},
    {e_EffectType::Gunnery, &l_Sailor::Gunnery},     {e_EffectType::Medicine, &l_Sailor::Medicine},
    {e_EffectType::Carpentry, &l_Sailor::Carpentry}, {e_EffectType::Persuade, &l_Sailor::Persuade},
    {e_EffectType::Intimidate, &l_Sailor::Intimidate}, {e_EffectType::Luck, &l_Sailor::Luck},
}};

// The sort is stable, so items with equal ids stay in the order they were added, and RemoveItem
// takes the earliest of them.
void SortById(std::vector<d_Item>& items) {
  std::stable_sort(items.begin(), items.end(), [](const d_Item& a, const d_Item& b) { return a.id < b.id; });
}

}  // namespace

// Reads the base dictionary, so neither items nor buffs change the result.
std::int32_t d_Sailor::MaxCrew() const { return GetBaseStat(e_EffectType::MaxCrew); }

// The table row wins over sub_type, so SetSubClass does not change this result while a row is set.
e_ClassType d_Sailor::Type() const { return l_cur_table ? l_cur_table->ClassID() : sub_type; }

// Captains have no l_asset and fall back to the name of their class.
std::string d_Sailor::AssetName() const { return l_asset ? l_asset->ClassAssetName() : EnumName(Type()); }

// ---- creation and levels ----

void d_Sailor::initialize(std::int32_t new_uid, const std::string& new_name, const l_Sailor& table) {
  uid = new_uid;
  name = new_name;
  tid = table.Id();
  // Only the address of the row is kept, so the row must outlive the sailor. It has to be set
  // before FindTableRows, which works from it.
  l_cur_table = &table;
  FindTableRows();

  is_refuse = false;
  is_refuse_enable = false;
  // A negative uid starts on board, and 0 or above starts ashore.
  is_on_board = uid < 0;
  state = eSailorState::Default;
  food_consume = eFoodState::None;
  continuous_starving = 0;
  sub_type = table.ClassID();
  lv = 1;
  exp = 0;

  // AddStat adds to what is stored, so old entries have to go before the new values come in.
  dic_base_stat.clear();
  for (const LevelColumn& column : kRolledColumns) {
    const std::int32_t top = (table.*column.column)();
    // A captain gets the full column value and others roll for it. A column of 0 or less gives 0
    // without using a random number.
    const std::int32_t rolled = Is_Captain() || top <= 0 ? std::max(top, 0) : GameUtility::Random(1, top + 1);
    AddStat(column.type, rolled);
  }
  AddStat(e_EffectType::Morale, table.MaxMorale());
  // Written directly so that the entry exists even though no column feeds it.
  dic_base_stat[e_EffectType::AllDice] = 0;

  if (Is_Captain()) {
    AddStat(e_EffectType::MaxCrew, table.MaxCrew());
    // The effect is added to the base stats, on top of the columns above.
    AddStat(true, table.CaptainEffectID());
    aid = -1;
    l_asset = nullptr;
  } else {
    l_asset = &l_SailorAsset::GetRandom(table.ClassID(), GameUtility::Random);
    // The id is kept because it is what LoadSetting uses to find the same asset again.
    aid = l_asset->Id();
  }
  // dic_stat is not filled until the next statement, so the row's own maximum is used instead of
  // GetFinalStat.
  cur_morale = GameMath::Percent(static_cast<float>(Tuning(e_SystemVariable::MoraleDefault)),
                                 static_cast<float>(table.MaxMorale()));
  dic_stat = dic_base_stat;
}

// Derives the neighbouring rows and the skills from l_cur_table. They are cleared or reassigned
// before the null check, so a sailor without a row is left with none of them.
void d_Sailor::FindTableRows() {
  l_pre_table = l_cur_table ? l_Sailor::GetPrevious(l_cur_table) : nullptr;
  l_next_table = l_cur_table ? l_Sailor::GetNext(l_cur_table) : nullptr;
  l_active_skill = nullptr;
  l_passive_skill = nullptr;
  if (!l_cur_table) return;
  const std::int32_t active = l_cur_table->ActiveSkillID();
  const std::int32_t passive = l_cur_table->PassiveSkillID();
  l_active_skill = l_DuelSkills::FindByKey(active);
  l_passive_skill = l_DuelSkills::FindByKey(passive);
}

// The cost of a level is stored on the row being reached, not on the current one. At the top row
// the result is 0.
std::int32_t d_Sailor::GetNeedExp() const { return l_next_table ? l_next_table->NeedExp() : 0; }

float d_Sailor::GetExpProgress() const {
  const std::int32_t need = GetNeedExp();
  // A level that needs nothing is as good as full.
  return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
}

// exp counts within the current level, so each step up pays its cost and keeps the rest. With 80
// exp, 150 more gives 230; if the next rows need 100 and 120, two steps leave 10 and earn_lv is 2.
// Lost levels make earn_lv negative.
eExpState d_Sailor::AddExp(std::int32_t amount) {
  // Has to be taken before exp changes, as it records the progress the sailor had beforehand.
  pre_progress = GetExpProgress();
  exp = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(exp) + amount,
                                                           std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
  earn_lv = 0;
  eExpState result = eExpState::Default;
  while (true) {
    // level_up and level_down move the neighbouring rows, so each pass tests against the new
    // level.
    if (l_next_table && exp >= l_next_table->NeedExp()) {
      level_up();
      result = eExpState::LevelUp;
      ++earn_lv;
    } else if (l_pre_table && exp < 0) {
      // A debt is paid with the cost of the current row: -20 on a row that needed 100 becomes 80
      // one level lower.
      level_down();
      result = eExpState::LevelDown;
      --earn_lv;
    } else {
      break;
    }
  }
  // The steps change only dic_base_stat, so one refresh after the loop covers all of them.
  if (result != eExpState::Default) refresh_final_stat();
  // No debt is kept at the bottom row and no surplus at the top row.
  if (exp < 0 || !l_next_table) exp = 0;
  return result;
}

void d_Sailor::AddLevel(std::int32_t level) {
  if (!l_next_table) return;
  // Only one of the two loops runs, depending on the sign of level. Once the rows run out, the
  // remaining steps return without doing anything.
  for (std::int32_t i = 0; i < level; ++i) level_up();
  for (std::int32_t i = 0; i > level; --i) level_down();
  refresh_final_stat();
  // The level steps charge or refund exp, which is not wanted here, so the sailor starts the new
  // level at 0.
  exp = 0;
}

// A row holds what its level adds, not a total, and unlike at creation nothing is rolled. Values
// are clamped on each addition, so a step down does not always undo a step up: with a maximum of
// 100, 98 plus 5 stores 100, and taking 5 away leaves 95.
void d_Sailor::AddLevelColumns(const l_Sailor& row, int sign) {
  for (const LevelColumn& column : kRolledColumns) AddStat(column.type, sign * (row.*column.column)());
  AddStat(e_EffectType::Morale, sign * row.MaxMorale());
  if (Is_Captain()) {
    AddStat(e_EffectType::MaxCrew, sign * row.MaxCrew());
    AddStat(sign > 0, row.CaptainEffectID());
  }
}

// Leaves dic_stat out of date; the caller refreshes once after its last step.
void d_Sailor::level_up() {
  if (!l_next_table) return;
  // The reference is to the row itself, so it still holds after FindTableRows replaces
  // l_next_table.
  const l_Sailor& next = *l_next_table;
  ++lv;
  exp -= next.NeedExp();
  AddLevelColumns(next, 1);
  l_cur_table = &next;
  tid = next.Id();
  FindTableRows();
}

// Mirrors level_up: it takes back the columns of the row being left and refunds that row's cost.
void d_Sailor::level_down() {
  if (!l_pre_table || !l_cur_table) return;
  const l_Sailor& current = *l_cur_table;
  --lv;
  exp += current.NeedExp();
  AddLevelColumns(current, -1);
  l_cur_table = l_pre_table;
  tid = l_cur_table->Id();
  FindTableRows();
}

// ---- effect values ----

std::int32_t d_Sailor::ReadClamped(e_EffectType type, std::int32_t stored) const {
  return ReadClamped(RequiredEffectTypeRow(type), stored);
}

// Types with ValueType 1 are stored as a difference from 100, so a stored 20 reads as 120, or as
// 110 if MaxValue is 110. A negative MaxValue counts as 0, because clamp needs its lower bound to
// be no higher than its upper one.
std::int32_t d_Sailor::ReadClamped(const l_EffectType& row, std::int32_t stored) {
  const std::int64_t value = static_cast<std::int64_t>(stored) + (row.ValueType() == 1 ? 100 : 0);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max(row.MaxValue(), 0)));
}

std::int32_t d_Sailor::GetBaseStat(e_EffectType type) const { return ReadClamped(type, Entry(dic_base_stat, type)); }

// Covers base stats, items and conditions, but no voyage buffs.
std::int32_t d_Sailor::GetFureStat(e_EffectType type) const { return ReadClamped(type, Entry(dic_stat, type)); }

// An effect type without a row gives 0 here, whereas the other stat readers throw.
std::int32_t d_Sailor::GetFinalStat(e_EffectType type) const {
  const l_EffectType* row = EffectTypeRow(type);
  if (!row) return 0;
  return ReadClamped(*row, Entry(dic_stat, type) + Entry(dic_buff, type));
}

// Uses dic_buff_revolt in place of dic_buff, so ordinary voyage buffs do not count in a rebellion.
std::int32_t d_Sailor::GetRebellionStat(e_EffectType type) const {
  return ReadClamped(type, Entry(dic_stat, type) + Entry(dic_buff_revolt, type));
}

std::int32_t d_Sailor::GetAllDice(bool is_rebellion) const {
  return is_rebellion ? GetRebellionStat(e_EffectType::AllDice) : GetFinalStat(e_EffectType::AllDice);
}

// Clamps the stored entry itself, so a loss below 0 is forgotten: 3 minus 5 stores 0, and a later
// gain of 2 gives 2. The 100 added by ReadClamped is not part of the entry. Without a table row,
// the only ceiling is the 32-bit maximum.
void d_Sailor::AddToClamped(StatDictionary& dictionary, e_EffectType type, std::int32_t value) const {
  std::int32_t& stored = dictionary.try_emplace(type, 0).first->second;
  const std::int64_t entry = static_cast<std::int64_t>(stored) + value;
  const l_EffectType* row = EffectTypeRow(type);
  stored = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(entry, 0, row ? std::max(row->MaxValue(), 0) : std::numeric_limits<std::int32_t>::max()));
}

// Does nothing when the effect table is absent or has no such id.
void d_Sailor::AddStat(bool is_add, std::int32_t effect_id) {
  const auto& effects = l_Effect::Dic();
  if (!effects) return;
  const auto found = effects->find(effect_id);
  if (found == effects->end()) return;
  AddStat(found->second.EffectType(), is_add ? found->second.Value() : -found->second.Value());
}

// Changes the base value only, so dic_stat lags behind until the next refresh.
void d_Sailor::AddStat(e_EffectType type, std::int32_t value) { AddToClamped(dic_base_stat, type, value); }

void d_Sailor::AddStat_Event(e_EffectType type, std::int32_t value) {
  AddStat(type, value);
  refresh_final_stat();
}

// Needs no refresh, because GetFinalStat adds the buff on each read.
void d_Sailor::AddBuff(e_EffectType type, std::int32_t value) { AddToClamped(dic_buff, type, value); }

void d_Sailor::AddBuff_Revolt(e_EffectType type, std::int32_t value) { AddToClamped(dic_buff_revolt, type, value); }

// Turns the entries of dic into buffs on the types linked to them. One entry can feed several
// links, and a type named by several links appears several times in the list, which AddBuff then
// sums. Old contents of buffs are dropped.
void d_Sailor::LinkedBuffs(const StatDictionary& dic, BuffList& buffs) {
  buffs.clear();
  for (const l_LinkBuff& link : l_LinkBuff::Rows()) {
    const auto found = dic.find(link.EffectType());
    if (found != dic.end()) buffs.emplace_back(link.LinkType(), found->second);
  }
}

void d_Sailor::AddBuff(const BuffList& buffs) {
  for (const auto& [type, value] : buffs) AddBuff(type, value);
}

void d_Sailor::AddBuff_Revolt(const BuffList& buffs) {
  for (const auto& [type, value] : buffs) AddBuff_Revolt(type, value);
}

// Rebuilds dic_stat from the base values instead of adjusting it, so removed items leave no trace.
// The old maximum must be read before the rebuild to rescale morale: 40 of 80 becomes 50 when the
// new maximum is 100.
void d_Sailor::refresh_final_stat() {
  const float old_morale = static_cast<float>(GetFinalStat(e_EffectType::Morale));
  dic_stat = SailorStats::FinalStat(dic_base_stat, list_item, list_condition);
  const std::int32_t new_morale = GetFinalStat(e_EffectType::Morale);
  // Keep the morale ratio; a sailor whose morale had no room keeps none.
  const std::int32_t scaled =
      GameMath::FloorToInt(static_cast<float>(cur_morale) / old_morale * static_cast<float>(new_morale));
  // Clearing buffs can leave cur_morale above the maximum, and this cuts it back.
  cur_morale = std::clamp(scaled, 0, std::max(new_morale, 0));
}

// ---- morale ----

std::int32_t d_Sailor::GetMoraleLevel(std::int32_t extra) const {
  // extra lets a caller ask which level a change would lead to without making it.
  const float percent = static_cast<float>(cur_morale + extra) / static_cast<float>(GetFinalStat(e_EffectType::Morale)) * 100.0f;
  const e_SystemVariable thresholds[] = {e_SystemVariable::Morale1, e_SystemVariable::Morale2, e_SystemVariable::Morale3,
                                         e_SystemVariable::Morale4, e_SystemVariable::Morale5};
  // The first match wins and a threshold belongs to the lower level. If Morale1 is 20 and Morale2
  // is 40, then 30 of 120 is 25 percent and gives level 2, while exactly 20 percent gives level 1.
  // This relies on the thresholds rising.
  for (int level = 0; level < 5; ++level) {
    if (percent <= static_cast<float>(Tuning(thresholds[level]))) return level + 1;
  }
  return 6;
}

// Gives the lowest whole percent of a level: with Morale1 at 20, level 2 starts at 21, because 20
// still counts as level 1. Level 6 is served by the default case.
std::int32_t d_Sailor::GetMoraleDefaultRate(std::int32_t level) {
  switch (level) {
    case 1: return 1;
    case 2: return Tuning(e_SystemVariable::Morale1) + 1;
    case 3: return Tuning(e_SystemVariable::Morale2) + 1;
    case 4: return Tuning(e_SystemVariable::Morale3) + 1;
    case 5: return Tuning(e_SystemVariable::Morale4) + 1;
    default: return Tuning(e_SystemVariable::Morale5) + 1;
  }
}

void d_Sailor::AddMorale_Level(std::int32_t input) {
  const std::int32_t level = GetMoraleLevel();
  // Without this return, a gain at level 6 would pull morale down to the start of that level.
  if ((input > 0 && level >= 6) || (input < 0 && level <= 1)) return;
  const std::int32_t target = std::clamp(level + input, 1, 6);
  cur_morale = GameMath::Percent(static_cast<float>(GetMoraleDefaultRate(target)),
                                 static_cast<float>(GetFinalStat(e_EffectType::Morale)));
}

void d_Sailor::AddMorale_Int(std::int32_t morale, bool is_food) {
  // Earn_Morale scales gains only. Losses and morale from food are taken as they are.
  if (morale > 0 && !is_food) {
    morale = GameMath::Percent(static_cast<float>(morale), static_cast<float>(GetFinalStat(e_EffectType::Earn_Morale)));
  }
  const std::int64_t changed = static_cast<std::int64_t>(cur_morale) + morale;
  // GetFinalStat is never negative, so the bounds are in order.
  cur_morale = static_cast<std::int32_t>(std::clamp<std::int64_t>(changed, 0, GetFinalStat(e_EffectType::Morale)));
}

void d_Sailor::AddMorale_Percent(std::int32_t per) {
  // per is a share of the maximum morale. The result does not count as food, so a gain is scaled
  // by Earn_Morale too.
  AddMorale_Int(GameMath::Percent(static_cast<float>(per), static_cast<float>(GetFinalStat(e_EffectType::Morale))), false);
}

// Gives nullptr when the table is absent or has no row for the current level, so callers must
// check.
const l_BaseMoraleCheck* d_Sailor::GetMoraleTable() const {
  const auto& rows = l_BaseMoraleCheck::Dic();
  if (!rows) return nullptr;
  const auto found = rows->find(GetMoraleLevel());
  return found == rows->end() ? nullptr : &found->second;
}

// Not clamped, so the result can be negative when DecreseRevolt exceeds the row's value.
std::int32_t d_Sailor::GetRebel() const {
  const l_BaseMoraleCheck* row = GetMoraleTable();
  return (row ? row->Revolt() : 0) - GetFinalStat(e_EffectType::DecreseRevolt);
}

// ---- items and conditions ----

void d_Sailor::AddItem(const d_Item& item) {
  // Everything that is not of type Item is treated as a condition, blessings included.
  if (item.Type() == e_BuffType::Item) {
    list_item.push_back(item);
    SortById(list_item);
  } else {
    list_condition.push_back(item);
    SortById(list_condition);
    refresh_condition_item();
  }
  refresh_final_stat();
}

// Removes one match at most and looks among the items before the conditions, so an id present in
// both costs the item first.
bool d_Sailor::RemoveItem(std::int32_t id) {
  const auto matches = [id](const d_Item& carried) { return carried.id == id; };
  if (auto found = std::find_if(list_item.begin(), list_item.end(), matches); found != list_item.end()) {
    list_item.erase(found);
    refresh_final_stat();
    return true;
  }
  if (auto found = std::find_if(list_condition.begin(), list_condition.end(), matches); found != list_condition.end()) {
    list_condition.erase(found);
    AfterItemsChanged();
    return true;
  }
  return false;
}

bool d_Sailor::RemoveItem(const d_Item& item) { return RemoveItem(item.id); }

void d_Sailor::CureItem() {
  std::erase_if(list_condition, [](const d_Item& condition) { return condition.Is_ClinicSerivce(); });
  AfterItemsChanged();
}

// Order does not matter between the two calls, but both are needed: one rebuilds the sorted-out
// lists, the other the stats.
void d_Sailor::AfterItemsChanged() {
  refresh_condition_item();
  refresh_final_stat();
}

bool d_Sailor::Have_Debuff(e_BuffType type) const {
  return std::any_of(list_condition.begin(), list_condition.end(),
                     [type](const d_Item& condition) { return condition.Type() == type; });
}

bool d_Sailor::Have_ItemBuff(std::int32_t id) const {
  const auto matches = [id](const d_Item& carried) { return carried.id == id; };
  return std::any_of(list_item.begin(), list_item.end(), matches) ||
         std::any_of(list_condition.begin(), list_condition.end(), matches);
}

// The three lists hold copies, so a change to list_condition does not show in them until this runs
// again.
void d_Sailor::refresh_condition_item() {
  list_buff.clear();
  list_debuff_curable.clear();
  list_debuff_incurable.clear();
  for (const d_Item& condition : list_condition) {
    // Tested first, so a BlessCurse condition lands in list_buff whatever Is_ClinicSerivce says.
    if (condition.Type() == e_BuffType::BlessCurse) {
      list_buff.push_back(condition);
    } else if (condition.Is_ClinicSerivce()) {
      list_debuff_curable.push_back(condition);
    } else {
      list_debuff_incurable.push_back(condition);
    }
  }
}

// ---- food ----

std::int32_t d_Sailor::FoodCount(eFoodState ration, std::int32_t food_consume_percent) {
  const std::int32_t base = Tuning(e_SystemVariable::BaseFoodConsumption);
  std::int32_t amount = 0;
  switch (ration) {
    case eFoodState::None: amount = 0; break;
    // Integer division drops the half: a base of 5 gives 2.
    case eFoodState::Half: amount = base / 2; break;
    case eFoodState::Normal: amount = base; break;
    case eFoodState::Double: amount = 2 * base; break;
  }
  return GameMath::Percent(static_cast<float>(amount), static_cast<float>(food_consume_percent));
}

std::int32_t d_Sailor::GetFoodConsumeCount() const {
  return FoodCount(food_consume, GetFinalStat(e_EffectType::Food_Consume));
}

std::int32_t d_Sailor::GetNextFoodConsumeCount() const {
  // Stepping up by one relies on the eFoodState values being consecutive in ration order. Double
  // has no higher step and stays as it is.
  const eFoodState next = food_consume == eFoodState::Double
                              ? eFoodState::Double
                              : static_cast<eFoodState>(static_cast<int>(food_consume) + 1);
  return FoodCount(next, GetFinalStat(e_EffectType::Food_Consume));
}

// ---- class ----

const l_Class* d_Sailor::GetClassType() const {
  // Looks up sub_type and not Type(), so a changed sub class shows here.
  const e_ClassType type = sub_type;
  return l_Class::FindByKey(type);
}

void d_Sailor::SetSubClass(e_ClassType type) { sub_type = type; }

// ---- the voyage ----

void d_Sailor::OnSail() {
  is_refuse = false;
  is_refuse_enable = false;
  food_consume = eFoodState::None;
  continuous_starving = 0;
}

std::vector<d_Log> d_Sailor::OnNextDay(std::int32_t days, std::int32_t index, const l_Chapter& t_chapter) {
  std::vector<d_Log> logs;
  // The dead and the missing go through no daily changes, but their ration is still cleared.
  if (state != eSailorState::Default) {
    food_consume = eFoodState::None;
    return logs;
  }

  const std::int32_t level_before = GetMoraleLevel();
  // Read straight from the buffs without the offset of 100, which the formula below adds itself:
  // no buff gives a factor of 1.0, and 20 gives 1.2.
  const float food_morale = static_cast<float>(Entry(dic_buff, e_EffectType::Food_Morale));
  // Time and the chapter lower morale and food raises it. With 10 days, a variation of 5 and a
  // varience of 2 the loss is 4; a chapter decrease of 1 makes it 5. Two units of food at 3 morale
  // each give 6 back, so the change is 1.
  const float change =
      -(static_cast<float>(days) / static_cast<float>(Tuning(e_SystemVariable::SailFoodVariation)) *
        static_cast<float>(Tuning(e_SystemVariable::BaseMoraleVarience))) -
      static_cast<float>(t_chapter.MoraleDecrease()) +
      (food_morale + 100.0f) * 0.01f *
          (static_cast<float>(GetFoodConsumeCount()) * static_cast<float>(Tuning(e_SystemVariable::BaseFoodToMorale)));
  // Rounds down, so a change of -2.5 costs 3. The flag keeps Earn_Morale from scaling the result.
  AddMorale_Int(GameMath::FloorToInt(change), true);
  const std::int32_t level_after = GetMoraleLevel();
  if (level_after != level_before) logs.push_back(d_Log::Create_Morale(index, level_before, level_after));

  // The ration has to be counted here before the next statement clears it, and after the morale
  // formula has used it.
  continuous_starving = food_consume != eFoodState::None ? 0 : continuous_starving + 1;
  food_consume = eFoodState::None;

  if (!Is_Captain()) {
    // Looked up after today's morale change, so the chances follow the new level. Without a row
    // they count as 0.
    const l_BaseMoraleCheck* check = GetMoraleTable();
    const std::int32_t refuse = check ? check->Refuse() : 0;
    const std::int32_t leave = check ? check->Leave() : 0;
    const std::int32_t loyalty = check ? check->Loyalty() : 0;
    is_refuse = GameUtility::Random(0, 100) <
                GameMath::Percent(static_cast<float>(refuse), static_cast<float>(GetFinalStat(e_EffectType::Refuse)));
    is_refuse_enable = false;
    if (GameUtility::Random(0, 100) <
        GameMath::Percent(static_cast<float>(leave), static_cast<float>(GetFinalStat(e_EffectType::Leave)))) {
      // Leaving overrides a refusal rolled just above.
      is_refuse = false;
      is_refuse_enable = false;
      state = eSailorState::Missing;
      logs.push_back(d_Log::Create_Unavailable(index));
    }
    // Also runs for a sailor who has just gone missing, so a level log can follow the Unavailable
    // one.
    if (AddExp(loyalty) != eExpState::Default) logs.push_back(d_Log::Create_Sailor(eLogType::Level, index, earn_lv));
  }
  // A sailor who left today skips the condition steps.
  if (state != eSailorState::Default) return logs;

  bool conditions_changed = false;
  const auto starving = std::find_if(list_condition.begin(), list_condition.end(),
                                     [](const d_Item& condition) { return condition.Type() == e_BuffType::Starving; });
  if (starving != list_condition.end()) {
    if (continuous_starving == 0) {
      // Logged before the erase, which destroys the condition that the id is read from.
      logs.push_back(d_Log::Create_Sailor(eLogType::RemoveItem, index, starving->id));
      list_condition.erase(starving);
      conditions_changed = true;
    }
  } else if (continuous_starving >= Tuning(e_SystemVariable::StarvingDay)) {
    // Reached only when no Starving condition is present, so days without food do not stack a
    // second one. With StarvingDay at 3, the third such day adds it.
    if (const l_ItemBuff* starving_row = l_ItemBuff::GetStarving()) {
      d_Item hunger;
      hunger.Initialize(*starving_row);
      list_condition.push_back(hunger);
      SortById(list_condition);
      logs.push_back(d_Log::Create_Sailor(eLogType::AddItem, index, hunger.id));
      conditions_changed = true;
    }
  }

  // Read once, so all conditions are tested against the same value even if some are removed on the
  // way.
  const std::int32_t fortitude = GetFinalStat(e_EffectType::Fortitude);
  for (auto condition = list_condition.begin(); condition != list_condition.end();) {
    // A Starving condition added above is already in the list and has its first day counted here.
    condition->AddDay();
    if (condition->ExpiredDay(fortitude)) {
      logs.push_back(d_Log::Create_Sailor(eLogType::RemoveItem, index, condition->id));
      // erase gives the next valid position, so the iterator is advanced only in the other branch.
      condition = list_condition.erase(condition);
      conditions_changed = true;
    } else {
      ++condition;
    }
  }
  // One rebuild at the end covers all additions and removals of the day.
  if (conditions_changed) AfterItemsChanged();
  return logs;
}

void d_Sailor::OnReturnSail(std::vector<d_Log>& list_log) {
  if (!Is_Captain()) is_on_board = false;
  // The dead and the missing keep their buffs and conditions; OnReturnMissing clears them for a
  // sailor who comes back.
  if (state != eSailorState::Default) return;
  dic_buff.clear();
  dic_buff_revolt.clear();
  // With both buff dictionaries just emptied, the value without buffs is the one that applies.
  const std::int32_t fortitude = GetFureStat(e_EffectType::Fortitude);
  for (auto condition = list_condition.begin(); condition != list_condition.end();) {
    condition->AddSail();
    if (condition->ExpiredSail(fortitude)) {
      // This log names the sailor by uid, where the daily logs use the crew index.
      list_log.push_back(d_Log::Create_Sailor_From_Port(eLogType::RemoveItem, uid, condition->id));
      condition = list_condition.erase(condition);
    } else {
      ++condition;
    }
  }
  // Runs even when nothing expired, because the cleared buffs may have raised the morale maximum
  // and cur_morale must be fitted to the lower one.
  AfterItemsChanged();
}

void d_Sailor::OnMissing() {
  // A captain cannot go missing this way, while OnDeath has no such exception.
  if (Is_Captain()) return;
  is_refuse = false;
  is_refuse_enable = false;
  state = eSailorState::Missing;
}

void d_Sailor::OnDeath() {
  is_refuse = false;
  is_refuse_enable = false;
  state = eSailorState::Death;
}

// Brings the sailor back with almost no morale and without buffs or conditions, but list_item is
// kept.
void d_Sailor::OnReturnMissing() {
  state = eSailorState::Default;
  cur_morale = 1;
  dic_buff.clear();
  dic_buff_revolt.clear();
  list_condition.clear();
  AfterItemsChanged();
}

// ---- saving ----

void d_Sailor::SaveSetting() {
  // Items and conditions prepare their own stored form, which has to be done for each one before
  // the lists are written.
  for (d_Item& item : list_item) item.SaveSetting();
  for (d_Item& condition : list_condition) condition.SaveSetting();
  using Dictionary = Serialization<e_EffectType, std::int32_t>;
  Dictionary::WriteJsonText(dic_base_stat, json_dic_base_stat);
  Dictionary::WriteJsonText(dic_stat, json_dic_stat);
  Dictionary::WriteJsonText(dic_buff, json_dic_buff);
  Dictionary::WriteJsonText(dic_buff_revolt, json_dic_buff_revolt);
}

// Restores what is not stored directly: dictionaries from their texts and table pointers from tid
// and aid. dic_stat comes from its own text, so no refresh is made and cur_morale is not rescaled.
void d_Sailor::LoadSetting() {
  base_stat_reading_.Read(json_dic_base_stat, dic_base_stat);
  stat_reading_.Read(json_dic_stat, dic_stat);
  buff_reading_.Read(json_dic_buff, dic_buff);
  buff_revolt_reading_.Read(json_dic_buff_revolt, dic_buff_revolt);
  for (d_Item& item : list_item) item.LoadSetting();
  for (d_Item& condition : list_condition) condition.LoadSetting();
  l_asset = l_SailorAsset::FindByKey(aid);
  // Must come before FindTableRows, which derives the other rows from this pointer.
  l_cur_table = l_Sailor::FindByKey(tid);
  FindTableRows();
  // Comes after the conditions have loaded, since it sorts copies of them into the three lists.
  refresh_condition_item();
}

}  // namespace tidebook
