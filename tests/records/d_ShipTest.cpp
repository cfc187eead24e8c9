/*
 * Checks the arithmetic and state changes of the ship record: base row and upgrade, hull changes,
 * cargo and timed repair. Each test starts from a fresh ship of the first table row, then calls
 * its methods or sets the hull directly. Repair time is read from the clock held by the fixture's
 * tables, so the tests move time by advancing that clock and never wait.
 */
#include "records/d_Ship.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "PortRecordTables.h"
#include "records/RecordJson.h"
#include "tables/l_Ship.h"

namespace tidebook {
namespace {

using std::chrono::seconds;

class ShipTest : public ::testing::Test {
 protected:
  ShipTest() { ship.Initialize(l_Ship::Rows()[0], "Kim"); }

  // A ship of the first row with its hull set to durability of max_durability.
  void SetHull(std::int32_t durability, std::int32_t max_durability) {
    ship.max_durability = max_durability;
    ship.durability = durability;
  }

  // Declared before the ship, so the tables exist before it and outlive it.
  testing::PortRecordTables tables;
  d_Ship ship;
};

TEST_F(ShipTest, ANewShipTakesItsBaseRow) {
  EXPECT_EQ(ship.name, "Kim's 7001");
  EXPECT_TRUE(ship.is_lock);
  EXPECT_EQ(ship.lv, 1);
  EXPECT_EQ(ship.durability, 40);
  EXPECT_EQ(ship.max_durability, 40);
  EXPECT_EQ(ship.GetStat(e_EffectType::Speed), 30);
  EXPECT_EQ(ship.GetStat(e_EffectType::Cargo), 2);
  EXPECT_EQ(ship.GetStat(e_EffectType::Luck), 0);
  EXPECT_EQ(ship.Upgrade_Cost(), 500);
  EXPECT_FALSE(ship.Is_Repaired());
  EXPECT_EQ(ship.GetDamageLevel(), 0);
}

TEST_F(ShipTest, UpgradingAddsTheNextRowWithinTheStatMaximum) {
  ship.Upgrade();
  EXPECT_EQ(ship.lv, 2);
  EXPECT_EQ(ship.id, 2);
  EXPECT_TRUE(ship.Is_MaxLevel());
  EXPECT_EQ(ship.Upgrade_Cost(), 0);
  EXPECT_EQ(ship.GetStat(e_EffectType::Speed), 50) << "30 + 25 capped at 50";
  EXPECT_EQ(ship.GetStat(e_EffectType::Food), 150);
  // The next row's hull is added to the current one, not put in its place: 40 grows to 55, and the
  // ship comes out undamaged.
  EXPECT_EQ(ship.durability, 55);
  EXPECT_EQ(ship.max_durability, 55);
  EXPECT_THROW(ship.Upgrade(), std::logic_error);
  ship.AddStat(e_EffectType::Gun, -10);
  EXPECT_EQ(ship.GetStat(e_EffectType::Gun), 0);
}

TEST_F(ShipTest, PercentDurabilityRoundsTowardsZero) {
  struct Case {
    std::int32_t durability, max_durability, percent, expected;
  };
  // The percentage is taken of the maximum, not of the current hull: 10% of 55 is 5.5, cut to 5,
  // so 40 becomes 45. Losses are cut the same way, and the result stays between 0 and the maximum.
  for (const Case& c : {Case{55, 55, -10, 50}, Case{40, 55, 10, 45}, Case{55, 55, -1, 55}, Case{55, 55, -100, 0},
                        Case{50, 55, 200, 55}, Case{10, 55, -19, 0}, Case{3, 3, -50, 2}}) {
    SetHull(c.durability, c.max_durability);
    ship.AddDurability_Per(c.percent);
    EXPECT_EQ(ship.durability, c.expected) << c.durability << "/" << c.max_durability << " by " << c.percent << "%";
  }
}

TEST_F(ShipTest, DamageLevelsByQuarters) {
  struct Case {
    std::int32_t durability, max_durability, level;
  };
  // A hull at exactly 75% is level 1, but 74 of 100 is already level 2.
  for (const Case& c : {Case{4, 4, 0}, Case{3, 4, 1}, Case{2, 4, 2}, Case{1, 4, 3}, Case{0, 4, 4}, Case{74, 100, 2}}) {
    SetHull(c.durability, c.max_durability);
    EXPECT_EQ(ship.GetDamageLevel(), c.level) << c.durability << "/" << c.max_durability;
  }
}

TEST_F(ShipTest, ResizingTheHullKeepsTheDamageTaken) {
  ship.OnSail(150);
  EXPECT_EQ(ship.max_durability, 60);
  EXPECT_EQ(ship.durability, 60);
  ship.AddDurability(-25);
  // The hull stands at 35 of 60 here. At 100% the maximum is 40 again, and the same 25 missing
  // points leave 15.
  ship.AddMaxDurability(100);
  EXPECT_EQ(ship.max_durability, 40);
  EXPECT_EQ(ship.durability, 15);
  ship.AddMaxDurability(10);
  EXPECT_EQ(ship.durability, 1) << "a resize never sinks the ship";
  ship.AddDurability(-5);
  EXPECT_TRUE(ship.Is_Sunken());
  ship.AddMaxDurability(200);
  EXPECT_EQ(ship.durability, 0) << "a sunken ship stays sunken";
  ship.OnReturnSail();
  EXPECT_EQ(ship.max_durability, 40);
}

TEST_F(ShipTest, CargoCountsAgainstTheCargoStat) {
  ship.AddCargo(11);
  EXPECT_FALSE(ship.Is_FullCargo());
  ship.AddCargo(12);
  ship.AddCargo(11);
  EXPECT_TRUE(ship.Is_OverCargo());
  // Two of cargo 11 at 120 and one of cargo 12 at 35 make 275.
  EXPECT_EQ(ship.GetTotalCargoPrice(), 275);
  // One call takes out one entry, the first match, so the later 11 stays behind 12.
  EXPECT_TRUE(ship.RemoveCargo(11));
  EXPECT_FALSE(ship.RemoveCargo(13));
  EXPECT_EQ(ship.list_cargo_id, (std::vector<std::int32_t>{12, 11}));
  EXPECT_EQ(ship.GetTotalCargoPrice(), 155);
  EXPECT_THROW(ship.AddCargo(99), std::runtime_error);
}

TEST_F(ShipTest, RepairCountsDownWithAdvertsAndSurvivesARestart) {
  SetHull(10, 40);
  ship.StartRepair(100);
  tables.clock.Advance(seconds(20));
  ship.AdBoost();
  const d_Ship::RepairProgress progress = ship.GetRepairProgress();
  // 20 seconds have passed and the advert takes off 30 more. The hull fraction climbs from 10/40
  // towards full along with the timer: 0.25 + 0.75 * 0.5 = 0.625.
  EXPECT_EQ(progress.remaining, seconds(50));
  EXPECT_FLOAT_EQ(progress.timer, 0.5f);
  EXPECT_FLOAT_EQ(progress.hull, 0.625f);

  ship.AddCargo(12);
  ship.SaveSetting();
  d_Ship read;
  RecordJson::FromText(RecordJson::ToText(ship), read);
  read.LoadSetting();
  EXPECT_EQ(read, ship);
  // Is_Repaired is true while a repair is running and false once it has ended.
  EXPECT_TRUE(read.Is_Repaired());
  tables.clock.Advance(seconds(50));
  EXPECT_FALSE(read.Is_Repaired());
  EXPECT_EQ(read.GetRepairProgress(), d_Ship::RepairProgress{});
}

TEST_F(ShipTest, SettingTheClockBackNeverEndsARepairEarly) {
  ship.StartRepair(100);
  tables.clock.Advance(-std::chrono::hours(5));
  // The remaining time is capped at the full repair time, and those 100 seconds then run from the
  // earlier clock.
  EXPECT_EQ(ship.GetRepairProgress().remaining, seconds(100));
  tables.clock.Advance(seconds(99));
  EXPECT_TRUE(ship.Is_Repaired());
  tables.clock.Advance(seconds(1));
  EXPECT_FALSE(ship.Is_Repaired());
}

}  // namespace
}  // namespace tidebook
