/*
 * Fills the static tables with a few fixed rows and installs a settable clock, then undoes both on
 * destruction. The port tests quote ids, times and costs from these rows, so changing a row
 * changes their expected numbers.
 */
#include "PortRecordTables.h"

#include <chrono>

#include "support/ShippedHeader.h"
#include "support/TuningTable.h"
#include "tables/l_Cargo.h"
#include "support/EffectTypeTable.h"
#include "tables/l_EffectType.h"
#include "tables/l_Port.h"
#include "tables/l_Ship.h"
#include "tables/l_ShipType.h"
#include "tables/l_SystemVariable.h"

namespace tidebook::testing {

namespace {

// The tables are shared by the whole process. Emptying them before loading as well as afterwards
// keeps rows of another test out.
void UnloadAll() {
  l_Ship::Unload();
  l_ShipType::Unload();
  l_EffectType::Unload();
  l_Cargo::Unload();
  l_Port::Unload();
  l_SystemVariable::Unload();
}

}  // namespace

// Starts 55 years of 365 days after the epoch, so a zero time lies far in the past and tests can
// turn the clock back.
PortRecordTables::PortRecordTables() : clock(Clock::TimePoint(std::chrono::hours(24 * 365 * 55))) {
  UnloadAll();
  l_Ship::LoadFromCSV(FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,40,30,1,4,100,2,0,0,30",
       "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45",
       "3,Brigantine,1,0,60,80,20,2,6,200,4,0,0,30"}));
  l_ShipType::LoadFromCSV(FixtureTable("l_ShipType", {"1,Sloop,Deck,Ship,7001"}));
  // Runs after the load, because the dictionary is built from the loaded rows.
  l_ShipType::ListToDictionary();
  l_EffectType::LoadFromCSV(
      EffectTypeTable(8, 1, {{e_EffectType::Speed, 50}, {e_EffectType::Gun, 99}, {e_EffectType::Cargo, 9}}));
  l_EffectType::ListToDictionary();
  l_Cargo::LoadFromCSV(FixtureTable("l_Cargo", {"11,1,1,Icon,120", "12,1,1,Icon,35"}));
  l_Port::LoadFromCSV(FixtureTable("l_Port",
      {"1,Tavern,Recruit,1,1,0,100,600,0,120,0,0,0,0,A",
       "2,Tavern,MoraleCure,2,1,300,50,300,40,60,0,0,0,0,A",
       "3,Clinic,Cure,1,1,200,0,0,0,90,0,0,0,0,A",
       "4,Tavern,Recruit,3,1,800,100,600,0,120,0,0,0,0,A",
       "5,Clinic,Cure,2,1,400,0,0,0,90,0,0,0,0,A"}));
  l_SystemVariable::LoadFromCSV(TuningTableText({{"BaseShipName", "{0}'s {1}"}, {"TutorialFirstSailorTime", "30"}}));
  Clock::SetCurrent(&clock);
}

PortRecordTables::~PortRecordTables() {
  // The clock is a member and dies after this body, so its address must be withdrawn first.
  Clock::SetCurrent(nullptr);
  UnloadAll();
}

}  // namespace tidebook::testing
