/*
 * Tests the slots and timers of the tavern and the clinic. PortRecordTables supplies the port rows
 * and a clock that moves only when a test advances it; the facilities build their slots from those
 * rows, and timers are then started, shortened by adverts and read at chosen moments. Finish times
 * are checked to the second, so the expected numbers depend on the row values in that helper.
 * Saving is imitated by a trip through JSON text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "PortRecordTables.h"
#include "records/RecordJson.h"
#include "records/d_Clinic.h"
#include "records/d_Tavern.h"
#include "tables/l_Port.h"

namespace tidebook {
namespace {

using std::chrono::seconds;

class PortFacilityTest : public ::testing::Test {
 protected:
  PortFacilityTest() {
    tavern.Initialize();
    clinic.Initialize();
  }

  // Goes through the whole save path: SaveSetting prepares the stored fields, the record becomes
  // text and is read into a new one, and LoadSetting restores what is derived from them. The
  // argument is not const because preparing changes the record.
  template <typename Record>
  static Record Reloaded(Record& record) {
    record.SaveSetting();
    Record read;
    RecordJson::FromText(RecordJson::ToText(record), read);
    read.LoadSetting();
    return read;
  }

  // Has to come before the facilities, so that tables and clock are in place while they are built
  // and until they are destroyed.
  testing::PortRecordTables tables;
  d_Tavern tavern;
  d_Clinic clinic;
};

TEST_F(PortFacilityTest, NewFacilitiesFollowTheTableWithMoraleAndClinicSlotsLocked) {
  // The port rows 1, 2 and 4 belong to the tavern, so the slot at index 2 has id 4. Rows 3 and 5
  // are the clinic's.
  ASSERT_EQ(tavern.list_slot.size(), 3u);
  EXPECT_EQ(tavern.list_slot[0].id, 1);
  EXPECT_EQ(tavern.list_slot[1].id, 2);
  EXPECT_EQ(tavern.list_slot[2].id, 4);
  EXPECT_FALSE(tavern.list_slot[0].is_lock);
  EXPECT_TRUE(tavern.list_slot[1].is_lock);
  // The two recruiting slots are open; only the morale slot is locked.
  EXPECT_EQ(tavern.Get_OpenCount(), 2);
  EXPECT_EQ(tavern.list_slot[0].total_time, 600);
  EXPECT_EQ(tavern.list_slot[0].start_cost, 100);
  EXPECT_EQ(tavern.list_slot[1].sailor_id, d_PortSlot::kNoSailor);

  ASSERT_EQ(clinic.list_slot.size(), 2u);
  EXPECT_EQ(clinic.Get_OpenCount(), 0);
  EXPECT_EQ(clinic.list_slot[1].id, 5);
  // A cure slot has no length of its own until a sailor is registered with one.
  EXPECT_EQ(clinic.list_slot[0].total_time, 0);
}

struct BoostCase {
  const char* name;
  bool in_clinic;
  int length;   // seconds
  int adverts;  // each worth the row's aDtime
  // The length less the adverts, never below zero: 600 - 2 * 120 = 360, 500 - 3 * 90 = 230, and
  // 100 - 2 * 90 would be -80, so 0.
  int finish;   // seconds after the start
};

TEST_F(PortFacilityTest, AdvertsBringTheFinishCloser) {
  for (const BoostCase& c : {BoostCase{"recruit, two adverts of 120", false, 600, 2, 360},
                             BoostCase{"recruit, no advert", false, 600, 0, 600},
                             BoostCase{"cure, three adverts of 90", true, 500, 3, 230},
                             BoostCase{"cure, more adverts than time", true, 100, 2, 0}}) {
    SCOPED_TRACE(c.name);
    d_Tavern fresh_tavern;
    d_Clinic fresh_clinic;
    fresh_tavern.Initialize();
    // Makes recruiting take the row's 600 seconds instead of the shorter tutorial time.
    fresh_tavern.first_recruited = false;
    fresh_clinic.Initialize();
    d_PortSlot* slot = nullptr;
    if (c.in_clinic) {
      fresh_clinic.Unlock(0);
      fresh_clinic.Register(0, 7, 40, c.length);
      fresh_clinic.list_slot[0].StartCure();
      for (int i = 0; i < c.adverts; ++i) fresh_clinic.AdBoost(0);
      slot = &fresh_clinic.list_slot[0];
    } else {
      fresh_tavern.StartRecruited(0);
      for (int i = 0; i < c.adverts; ++i) fresh_tavern.AdBoost(0);
      slot = &fresh_tavern.list_slot[0];
    }
    if (c.finish > 0) {
      // Stops one second short to show that the timer is still running, then takes the last
      // second. With a finish of 0 there is no earlier moment to look at.
      tables.clock.Advance(seconds(c.finish - 1));
      EXPECT_FALSE(slot->GetFinish());
      EXPECT_EQ(slot->GetRemainTime(), seconds(1));
      tables.clock.Advance(seconds(1));
    }
    EXPECT_TRUE(slot->GetFinish());
    tables.clock.Advance(seconds(50));
    EXPECT_EQ(slot->GetProgress(), (d_PortSlot::Progress{1, seconds(0)})) << "finished, not yet collected";
    // Takes back everything this case advanced, so that each case starts at the same time.
    tables.clock.Advance(-seconds(c.finish + 50));
  }
}

TEST_F(PortFacilityTest, ProgressOfIdleRunningAndEmptyTimers) {
  EXPECT_EQ(tavern.list_slot[0].GetProgress(), (d_PortSlot::Progress{0, seconds(600)})) << "idle: the row's time";
  tavern.first_recruited = false;
  tavern.StartRecruited(0);
  tables.clock.Advance(seconds(150));
  // 150 of 600 seconds have passed, a quarter, and 450 remain.
  EXPECT_EQ(tavern.list_slot[0].GetProgress(), (d_PortSlot::Progress{0.25f, seconds(450)}));

  // With a length of zero, a fraction worked out by dividing would have no value, so the slot must
  // report itself complete.
  clinic.Register(1, 3, 0, 0);
  clinic.list_slot[1].StartCure();
  EXPECT_EQ(clinic.list_slot[1].GetProgress(), (d_PortSlot::Progress{1, seconds(0)})) << "a cure of nothing is done";
  EXPECT_TRUE(clinic.list_slot[1].GetFinish());
}

TEST_F(PortFacilityTest, TheFirstRecruitingTakesTheTutorialTime) {
  tavern.StartRecruited(2);
  // The tuning table sets 30 seconds, which replace the 600 of the slot's row.
  EXPECT_EQ(tavern.list_slot[2].total_time, 30);
  tables.clock.Advance(seconds(30));
  EXPECT_TRUE(tavern.list_slot[2].GetFinish());
}

TEST_F(PortFacilityTest, ARestartNeitherFinishesNorLosesARunningTimer) {
  tavern.first_recruited = false;
  tavern.StartRecruited(0);
  tavern.AdBoost(0);
  tables.clock.Advance(seconds(100));

  d_Tavern read = Reloaded(tavern);
  EXPECT_EQ(read, tavern);
  // The pointer to the table row is found again on loading and must lead to the loaded table
  // itself.
  EXPECT_EQ(read.list_slot[0].l_table, &l_Port::Rows()[0]);
  tables.clock.Advance(seconds(50));
  EXPECT_FALSE(read.list_slot[0].GetFinish());
  // The 150 are the 100 seconds before the reload and the 50 after it, which leaves 330.
  EXPECT_EQ(read.list_slot[0].GetRemainTime(), seconds(600 - 120 - 150));
  tables.clock.Advance(seconds(330));
  EXPECT_TRUE(read.list_slot[0].GetFinish());
}

TEST_F(PortFacilityTest, ASlotStoredWithoutItsFinishReadsAsTheZeroTime) {
  d_TavernSlot slot;
  RecordJson::FromText(R"({"id":1,"sailor_id":-100,"ad_time":0,"total_time":600,"is_starting":true})", slot);
  slot.LoadSetting();
  EXPECT_EQ(slot.finish_time, Clock::TimePoint{});
  // The clock stands decades after the zero time, so the timer counts as finished and the slot
  // does not stay stuck.
  EXPECT_TRUE(slot.GetFinish());
}

TEST_F(PortFacilityTest, SettingTheClockBackNeverFinishesATimerEarly) {
  tavern.first_recruited = false;
  tavern.StartRecruited(0);
  tables.clock.Advance(seconds(200));
  tables.clock.Advance(-seconds(100));
  // 400 seconds were left after the 200; going back 100 makes it 500.
  EXPECT_EQ(tavern.list_slot[0].GetRemainTime(), seconds(500)) << "back within the length: only slower";

  tables.clock.Advance(-std::chrono::hours(24));
  EXPECT_FALSE(tavern.list_slot[0].GetFinish());
  // The old finish would now be over a day away. The shorter wait must be stored and not just
  // shown, because the timer has to end 600 seconds from here.
  EXPECT_EQ(tavern.list_slot[0].GetRemainTime(), seconds(600)) << "further back: the full length from now";
  tables.clock.Advance(seconds(599));
  EXPECT_FALSE(tavern.list_slot[0].GetFinish());
  tables.clock.Advance(seconds(1));
  EXPECT_TRUE(tavern.list_slot[0].GetFinish());
}

TEST_F(PortFacilityTest, ASailorSitsInOneSlotOfAFacilityAtMost) {
  tavern.Unlock(1);
  tavern.RegisterMoraleCure(1, 5);
  EXPECT_TRUE(tavern.list_slot[1].Is_Registered());
  EXPECT_FALSE(tavern.list_slot[1].is_captain);
  // The id -1 stands for the captain and is a valid occupant, unlike kNoSailor.
  tavern.RegisterMoraleCure(1, -1);
  EXPECT_TRUE(tavern.list_slot[1].is_captain);

  clinic.Register(0, 5, 40, 300);
  clinic.Register(1, 5, 60, 500);
  // Registering sailor 5 in the second slot moves him, and the first slot loses its length along
  // with its occupant.
  EXPECT_EQ(clinic.list_slot[0].sailor_id, d_PortSlot::kNoSailor);
  EXPECT_EQ(clinic.list_slot[0].total_time, 0);
  EXPECT_FALSE(clinic.list_slot[0].Is_Registered());
  EXPECT_EQ(clinic.list_slot[1].sailor_id, 5);
  EXPECT_EQ(clinic.list_slot[1].start_cost, 60);
}

TEST_F(PortFacilityTest, ClearingLeavesRunningTimersAlone) {
  tavern.first_recruited = false;
  tavern.StartRecruited(0);
  tavern.Unlock(1);
  tavern.RegisterMoraleCure(1, 4);
  // A running recruit slot carries this same id, so a plain match on it would wrongly clear the
  // slot.
  tavern.RemoveSailor(d_PortSlot::kNoSailor);
  EXPECT_TRUE(tavern.list_slot[0].is_starting) << "an empty running recruit slot holds nobody";
  tavern.ClearAll();
  EXPECT_TRUE(tavern.list_slot[0].is_starting);
  EXPECT_EQ(tavern.list_slot[1].sailor_id, d_PortSlot::kNoSailor);
  EXPECT_FALSE(tavern.list_slot[1].is_lock) << "clearing empties, it does not lock";
}

TEST_F(PortFacilityTest, MoraleCureGivesBackTheRowsShareOfTheMaximum) {
  // The row gives 40 percent, and 39.6 is cut down to 39.
  EXPECT_EQ(tavern.list_slot[1].GetCureMorale(99), 39);
  EXPECT_EQ(tavern.list_slot[1].GetCureMorale(0), 0);
}

}  // namespace
}  // namespace tidebook
