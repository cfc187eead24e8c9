#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/PortTimer.h"
#include "records/DictionaryReading.h"
#include "records/d_Base.h"
#include "tables/e_EffectType.h"
#include "tables/e_ShipType.h"

namespace tidebook {

class l_Cargo;
class l_Ship;

// One of the story's ships: its level, stats, hull, cargo and repair timer.
class d_Ship : public d_Base {
 public:
  struct RepairProgress {
    float hull = 1;   // the hull bar: durability plus the repaired share of what is missing
    float timer = 1;  // the repair timer's share done
    std::chrono::milliseconds remaining{0};
    bool operator==(const RepairProgress&) const = default;
  };

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("is_lock", self.is_lock);
    visit("lv", self.lv);
    visit("durability", self.durability);
    visit("max_durability", self.max_durability);
    visit("repair_time", self.repair_time);
    visit("repair_boost", self.repair_boost);
    visit("speed", self.speed);
    visit("repair_end_time", self.repair_end_time);
    visit("list_cargo_id", self.list_cargo_id);
    visit("json_dic_stat", self.json_dic_stat);
  }

  // The stored texts written from dictionaries, each with its dictionary.
  template <typename Self, typename Visit>
  static void DerivedTexts(Self& self, Visit&& visit) {
    visit(self.json_dic_stat, self.dic_stat);
  }

  std::int32_t id = 0;
  std::string name;
  bool is_lock = true;
  std::int32_t lv = 1;
  std::int32_t durability = 0;
  std::int32_t max_durability = 0;
  std::int32_t repair_time = 0;
  std::int32_t repair_boost = 0;
  std::int32_t speed = 0;
  // Stored as milliseconds since the epoch, so a restart keeps a running repair running; a file
  // without it reads as the epoch.
  PortTimer::TimePoint repair_end_time{};
  std::vector<std::int32_t> list_cargo_id;
  std::map<e_EffectType, std::int32_t> dic_stat;  // stored in json_dic_stat
  std::vector<const l_Cargo*> list_cargo;
  const l_Ship* l_cur_table = nullptr;
  const l_Ship* l_next_table = nullptr;
  std::string json_dic_stat;

  // A new locked level-1 ship from its base row, named after the captain and the ship type.
  void Initialize(const l_Ship& table, const std::string& captain_name);
  // Adds to a stat, kept within 0 and the effect type's maximum.
  void AddStat(e_EffectType type, std::int32_t value);
  // One level up: the stats grow by the next row's increments and the hull is made whole.
  void Upgrade();
  void Unlock() { is_lock = false; }

  static bool IsShipStat(e_EffectType type);
  // max_durability for Durability; 0 for a stat the ship lacks.
  std::int32_t GetStat(e_EffectType type) const;
  e_ShipType Type() const;
  bool Is_MaxLevel() const { return l_next_table == nullptr; }
  std::int32_t Upgrade_Cost() const;
  bool Is_Sunken() const { return durability == 0; }

  bool Is_FullCargo() const;
  bool Is_OverCargo() const;
  void AddCargo(std::int32_t cargo_id);
  // Removes one cargo of the id; false when none is on board.
  bool RemoveCargo(std::int32_t cargo_id);
  std::int32_t GetTotalCargoPrice() const;

  // Every voyage starts with a whole hull sized by the crew's hull bonus (a percentage).
  void OnSail(std::int32_t buff_durability);
  void OnNextDay() {}
  void OnReturnSail();
  void AddDurability(std::int32_t value);
  // Adds a percentage of the full hull, rounded towards zero.
  void AddDurability_Per(std::int32_t value);
  // Resizes the hull to a new bonus, keeping the damage taken; a hull at 0 stays at 0.
  void AddMaxDurability(std::int32_t buff_durability);

  void StartRepair(std::int32_t time);
  void AdBoost();
  // True while a repair is still running. Like the progress below, it first pulls an end that
  // lies further away than the repair's length back to now + length (the clock was set back;
  // see PortTimer::KeepWithinLength).
  bool Is_Repaired();
  // durability / max_durability; 0 for a hull of no size.
  float GetDurabilityProgress() const;
  RepairProgress GetRepairProgress();
  // 0 undamaged, then 1 to 4 by quarters of the hull lost.
  std::int32_t GetDamageLevel() const;

  void SaveSetting() override;
  void LoadSetting() override;

  bool operator==(const d_Ship&) const = default;

 private:
  void SetLevelRow(const l_Ship& row);
  void AddRowStats(const l_Ship& row);
  std::int32_t Stat(e_EffectType type) const;

  DictionaryReading<e_EffectType, std::int32_t> stat_reading_;
};

}  // namespace tidebook
