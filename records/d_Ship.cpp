/*
 * Runs a ship from its table rows: each level's row is added onto dic_stat, and the hull is sized
 * from the Durability stat. The stat stays the plain value, while max_durability may carry the
 * crew's bonus during a voyage, so resizing starts from the stat and bonuses do not compound.
 * Cargo lives in two lists of equal order, the stored ids and the rows they name, which must
 * change together. Initialize or LoadSetting has to run before anything that reads the current
 * row.
 */
#include "records/d_Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/TextFormat.h"
#include "records/RowRef.h"
#include "records/Serialization.h"
#include "services/utility/GameMath.h"
#include "tables/l_Cargo.h"
#include "tables/l_EffectType.h"
#include "tables/l_Language.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

std::int32_t Saturate(std::int64_t value) { return static_cast<std::int32_t>(std::clamp(value, kIntMin, kIntMax)); }

// The upper bound of a stat; none when the catalogue lacks the type.
std::int64_t StatMaximum(e_EffectType type) {
  // The lookup by key comes first; failing that, the first row whose own type column matches is
  // taken.
  if (const l_EffectType* row = l_EffectType::Find(type)) return row->MaxValue();
  const l_EffectType* row = l_EffectType::First([type](const l_EffectType& r) { return r.EffectType() == type; });
  return row != nullptr ? row->MaxValue() : kIntMax;
}

std::string ShipTypeName(e_ShipType type) {
  // The dictionary may be absent, hence the test before the search. The scan of the rows covers
  // that case and a missing key; with no match the name is empty.
  const auto& types = l_ShipType::Dic();
  if (types) {
    if (auto row = types->find(type); row != types->end()) return l_Language::GetLanguage(row->second.ShipNameLID());
  }
  const l_ShipType* row = l_ShipType::First([type](const l_ShipType& r) { return r.ShipType() == type; });
  return row != nullptr ? l_Language::GetLanguage(row->ShipNameLID()) : std::string();
}

const l_Cargo& CargoRow(std::int32_t cargo_id) {
  return RowRef::ByKey<l_Cargo>("a ship's cargo", cargo_id);
}

// floor(percent × base × 0.01), the rule of every hull size.
std::int32_t HullOf(std::int32_t percent, std::int32_t base) {
  // For example, 115 percent of a base of 230 is 264.5, so the hull is 264.
  return GameMath::Percent(static_cast<float>(percent), static_cast<float>(base));
}

}  // namespace

void d_Ship::Initialize(const l_Ship& table, const std::string& captain_name) {
  SetLevelRow(table);
  is_lock = true;
  lv = 1;
  // AddRowStats adds to what is there, so old stats must go first, and the hull can be read only
  // after it has run.
  dic_stat.clear();
  AddRowStats(table);
  durability = max_durability = Stat(e_EffectType::Durability);
  repair_time = 0;
  repair_boost = 0;
  repair_end_time = PortTimer::Now();
  list_cargo_id.clear();
  list_cargo.clear();
  name = TextFormat::Format(l_SystemVariable::GetData<std::string>(e_SystemVariable::BaseShipName), captain_name,
                            ShipTypeName(table.ShipType()));
}

void d_Ship::AddStat(e_EffectType type, std::int32_t value) {
  // Added in 64 bits so the sum cannot overflow before it is clamped. With a maximum of 100, 90 +
  // 20 becomes 100 and 5 - 8 becomes 0; a negative maximum counts as 0, since std::clamp needs its
  // bounds in order.
  const std::int64_t sum = std::int64_t{Stat(type)} + value;
  dic_stat[type] = Saturate(std::clamp<std::int64_t>(sum, 0, std::max<std::int64_t>(StatMaximum(type), 0)));
}

void d_Ship::Upgrade() {
  // Thrown before anything changes, so a refused upgrade leaves the ship as it was.
  if (l_next_table == nullptr) throw std::logic_error("a ship at its top level cannot be upgraded");
  ++lv;
  // Taken before SetLevelRow, which replaces l_next_table; the stats must grow by the row just
  // reached, not the one after it. A Gun of 10 and a row with 3 give 13.
  const l_Ship& next = *l_next_table;
  SetLevelRow(next);
  AddRowStats(next);
  durability = max_durability = Stat(e_EffectType::Durability);
}

bool d_Ship::IsShipStat(e_EffectType type) {
  // Rests on the enumerator order: a type placed between Durability and Cargo becomes a ship stat.
  return type >= e_EffectType::Durability && type <= e_EffectType::Cargo;
}

std::int32_t d_Ship::GetStat(e_EffectType type) const {
  if (!dic_stat.contains(type)) return 0;
  // The hull as it is sized now, any voyage bonus included; the private Stat gives the plain stat
  // instead.
  if (type == e_EffectType::Durability) return max_durability;
  return dic_stat.at(type);
}

e_ShipType d_Ship::Type() const { return l_cur_table->ShipType(); }

// The top level also reads as 0, so a cost of 0 does not prove that an upgrade exists; Is_MaxLevel
// tells.
std::int32_t d_Ship::Upgrade_Cost() const { return l_next_table != nullptr ? l_next_table->NeedCost() : 0; }

bool d_Ship::Is_FullCargo() const {
  // With a Cargo stat of 5, five pieces make the ship full but not over; six make it both.
  return static_cast<std::int64_t>(list_cargo_id.size()) >= Stat(e_EffectType::Cargo);
}

bool d_Ship::Is_OverCargo() const {
  return Stat(e_EffectType::Cargo) < static_cast<std::int64_t>(list_cargo_id.size());
}

void d_Ship::AddCargo(std::int32_t cargo_id) {
  // The row is looked up before either list grows, so a lookup that throws would leave the two
  // lists matching.
  const l_Cargo& row = CargoRow(cargo_id);
  list_cargo_id.push_back(cargo_id);
  list_cargo.push_back(&row);
}

bool d_Ship::RemoveCargo(std::int32_t cargo_id) {
  const auto found = std::find(list_cargo_id.begin(), list_cargo_id.end(), cargo_id);
  if (found == list_cargo_id.end()) return false;
  // The position is worked out before the erase, which invalidates found, and then names the same
  // piece in list_cargo. Of several with the same id, the first goes.
  const auto index = found - list_cargo_id.begin();
  list_cargo_id.erase(found);
  list_cargo.erase(list_cargo.begin() + index);
  return true;
}

std::int32_t d_Ship::GetTotalCargoPrice() const {
  std::int64_t total = 0;
  for (const l_Cargo* cargo : list_cargo) total += cargo->CargoPrice();
  return Saturate(total);
}

void d_Ship::OnSail(std::int32_t buff_durability) {
  durability = max_durability = HullOf(buff_durability, Stat(e_EffectType::Durability));
}

void d_Ship::OnReturnSail() {
  max_durability = Stat(e_EffectType::Durability);
  list_cargo_id.clear();
  list_cargo.clear();
}

void d_Ship::AddDurability(std::int32_t value) {
  const std::int64_t sum = std::int64_t{durability} + value;
  durability = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::max(max_durability, 0)));
}

void d_Ship::AddDurability_Per(std::int32_t value) {
  // The share is floored without its sign, which is put back afterwards: -15 percent of 50 is 7.5,
  // so 7 is lost, where flooring -7.5 would take 8.
  const std::int32_t amount =
      GameMath::FloorToInt(std::fabs(static_cast<float>(value)) * static_cast<float>(max_durability) * 0.01f);
  AddDurability(value < 0 ? -amount : amount);
}

void d_Ship::AddMaxDurability(std::int32_t buff_durability) {
  const std::int32_t resized = HullOf(buff_durability, Stat(e_EffectType::Durability));
  if (durability > 0) {
    // The missing part stays the same size: 70 of 100 resized to 80 gives 50 of 80, 30 missing
    // both times. Resized to 20 it would be -10, so it is raised to 1.
    const std::int64_t kept = std::int64_t{resized} + durability - max_durability;
    // At least 1 so a resize never sinks the ship, yet never above the new hull (of size 0 at worst).
    durability = static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(kept, 1), resized));
  } else {
    durability = 0;
  }
  // Set last, because the damage above is measured against the old size.
  max_durability = resized;
}

void d_Ship::StartRepair(std::int32_t time) {
  repair_time = time;
  // Boosts add up over a repair, so those of an earlier one are dropped here.
  repair_boost = 0;
  repair_end_time = PortTimer::After(time);
}

void d_Ship::AdBoost() { repair_boost += l_cur_table->AdBoost(); }

bool d_Ship::Is_Repaired() {
  PortTimer::KeepWithinLength(repair_end_time, repair_time);
  return PortTimer::Remaining(repair_end_time, repair_boost) > std::chrono::milliseconds::zero();
}

float d_Ship::GetDurabilityProgress() const {
  if (max_durability <= 0) return 0;
  return static_cast<float>(durability) / static_cast<float>(max_durability);
}

d_Ship::RepairProgress d_Ship::GetRepairProgress() {
  // With no repair running the struct's defaults answer: both bars at 1 and no time remaining,
  // whatever the durability.
  if (!Is_Repaired()) return {};
  const auto remaining = PortTimer::Remaining(repair_end_time, repair_boost);
  // A running repair has a length above 0: a repair of 0 seconds ends as it starts.
  const float timer =
      (static_cast<float>(repair_time) - PortTimer::Seconds(remaining)) / static_cast<float>(repair_time);
  const float hull = GetDurabilityProgress();
  // With 40 of 100 seconds left the timer is 0.6; a hull at 0.5 then shows 0.5 + 0.6 × 0.5 = 0.8.
  // Only the bar moves, durability is untouched.
  return {hull + timer * (1 - hull), timer, remaining};
}

std::int32_t d_Ship::GetDamageLevel() const {
  // Also catches a hull of 0 out of 0, whose progress of 0 would otherwise read as level 4.
  if (durability == max_durability) return 0;
  const float ratio = GetDurabilityProgress();
  // Each bound belongs to the milder level: 75 of 100 is level 1, 74 is level 2.
  if (ratio >= 0.75f) return 1;
  if (ratio >= 0.5f) return 2;
  if (ratio >= 0.25f) return 3;
  return 4;
}

void d_Ship::SaveSetting() { Serialization<e_EffectType, std::int32_t>::WriteJsonText(dic_stat, json_dic_stat); }

void d_Ship::LoadSetting() {
  stat_reading_.Read(json_dic_stat, dic_stat);
  // Pointers are not stored, so the cargo rows are found again from the ids, in the same order,
  // and the level rows from id.
  list_cargo.clear();
  for (const std::int32_t cargo_id : list_cargo_id) list_cargo.push_back(&CargoRow(cargo_id));
  SetLevelRow(RowRef::ByKey<l_Ship>("a ship", id));
}

void d_Ship::SetLevelRow(const l_Ship& row) {
  l_cur_table = &row;
  // The id follows the level, which is how LoadSetting finds the row of an upgraded ship again.
  id = row.Id();
  l_next_table = l_Ship::GetNext(&row);
}

void d_Ship::AddRowStats(const l_Ship& row) {
  AddStat(e_EffectType::Speed, row.Speed());
  AddStat(e_EffectType::Gun, row.Gun());
  AddStat(e_EffectType::Crew, row.Crew());
  AddStat(e_EffectType::Food, row.Food());
  AddStat(e_EffectType::Cargo, row.Cargo());
  AddStat(e_EffectType::Durability, row.Durability());
}

std::int32_t d_Ship::Stat(e_EffectType type) const {
  const auto found = dic_stat.find(type);
  return found != dic_stat.end() ? found->second : 0;
}

}  // namespace tidebook
