/*
 * Checks that damaged or extreme save data is brought into range or refused when it is loaded.
 * DataCenter takes JSON text through SetData_Game and SetData_Story; out-of-range values are
 * replaced field by field, while text that is too long or nested too deeply throws and leaves the
 * story slot empty. The last test covers PortTimer, whose sums must hold at the limits of the
 * clock and of 32-bit integers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "records/DataCenter.h"
#include "records/PortTimer.h"
#include "records/RecordJson.h"
#include "records/SaveTextLimits.h"
#include "support/TuningTable.h"

namespace tidebook {
namespace {

// tuning_ is declared before center_, so the slot limits are in force when the DataCenter is built
// and until it is destroyed.
class SaveRepairTest : public ::testing::Test {
 protected:
  testing::TuningTable tuning_{testing::TuningTable::Entries{{"MaxStorySlot", "5"}, {"FreeStorySlot", "2"}}};
  DataCenter center_;
};

TEST_F(SaveRepairTest, SystemValuesOutOfRangeAreRepaired) {
  struct Case {
    const char* json;
    std::int32_t slots;
    std::int32_t current;
    eLanguage language;
    float music;
  };
  // A slot count above 5 or below 0 falls back to the free count, 2, and is not clamped to 5. The
  // story index is judged against the repaired count: 4 is kept with 5 slots but becomes 0 when
  // 2147483647 slots turn into 2. Volume is clamped, so -2.5 gives 0 and 1e30 gives 1.
  const Case cases[] = {
      {R"({"open_slot_count":99999999})", 2, 0, eLanguage::English, 1.0f},
      {R"({"open_slot_count":2147483647,"cur_story_index":4})", 2, 0, eLanguage::English, 1.0f},
      {R"({"open_slot_count":-3})", 2, 0, eLanguage::English, 1.0f},
      {R"({"open_slot_count":5,"cur_story_index":4,"language":0})", 5, 4, eLanguage::Korean, 1.0f},
      {R"({"open_slot_count":3,"cur_story_index":7,"language":99,"bgm_volume":-2.5})", 3, 0, eLanguage::English,
       0.0f},
      {R"({"open_slot_count":3,"cur_story_index":-1,"bgm_volume":1e30})", 3, 0, eLanguage::English, 1.0f},
  };
  for (const Case& each : cases) {
    // One center serves all the cases, so list_story has to grow and shrink with each load, from 2
    // to 5 and then to 3.
    center_.SetData_Game(each.json);
    EXPECT_EQ(center_.data_game.open_slot_count, each.slots) << each.json;
    EXPECT_EQ(center_.list_story.size(), static_cast<std::size_t>(each.slots)) << each.json;
    EXPECT_EQ(center_.data_game.cur_story_index, each.current) << each.json;
    EXPECT_EQ(center_.data_game.language, each.language) << each.json;
    EXPECT_EQ(center_.data_game.bgm_volume, each.music) << each.json;
  }
}

TEST_F(SaveRepairTest, StoryValuesOutOfRangeAreRepaired) {
  center_.Create();
  d_Story story;
  // Two pets make 0 and 1 the valid choices, so 7 falls back to 0, whereas the bad ship index
  // falls back to -1.
  story.list_pet.resize(2);
  story.select_ship_index = 999;
  story.select_pet_index = 7;
  story.tutorial_state = static_cast<eTutorial>(500);
  story.data_wallet.gold = -40;
  story.data_wallet.food = -1;
  story.data_captain.lv = -3;
  story.list_crew.resize(1);
  // The crew already uses uid 6 while the saved counter says 2. The counter must end at 7, past
  // the highest uid, or later ids could repeat one in use.
  story.list_crew[0].uid = 6;
  story.list_crew[0].state = static_cast<eSailorState>(-2);
  story.sailor_last_id = 2;
  center_.SetData_Story(RecordJson::ToText(story), 0);

  const d_Story& read = *center_.list_story[0];
  EXPECT_EQ(read.select_ship_index, -1);
  EXPECT_EQ(read.select_pet_index, 0);
  EXPECT_EQ(read.tutorial_state, eTutorial::None);
  EXPECT_EQ(read.data_wallet.gold, 0);
  EXPECT_EQ(read.data_wallet.food, 0);
  EXPECT_EQ(read.data_captain.lv, 0);
  EXPECT_EQ(read.list_crew[0].state, eSailorState::Default);
  EXPECT_EQ(read.sailor_last_id, 7);
}

TEST_F(SaveRepairTest, OversizedOrDeeplyNestedTextIsRefusedBeforeParsing) {
  center_.Create();
  // A parser that recurses once per bracket could run out of stack at this depth, so the check has
  // to come before parsing.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deep_object = "{\"a\":" + std::string(100000, '[') + "0" + std::string(100000, ']') + "}";
  EXPECT_THROW(center_.SetData_Game(deep), std::runtime_error);
  EXPECT_THROW(center_.SetData_Story(deep_object, 0), std::runtime_error);
  EXPECT_THROW(center_.SetData_Story(std::string(SaveTextLimits::kMaxBytes + 1, ' '), 0), std::runtime_error);
  // Brackets inside strings are text, not nesting.
  EXPECT_NO_THROW(SaveTextLimits::Check("{\"name\":\"" + std::string(1000, '[') + "\"}", "a save"));
  // None of the refused loads may leave a partly filled story in the slot.
  EXPECT_EQ(center_.list_story[0], nullptr);
}

TEST_F(SaveRepairTest, TimerArithmeticSaturatesAtTheClocksEdges) {
  using TimePoint = PortTimer::TimePoint;
  const TimePoint edges[] = {TimePoint::max(), TimePoint::min(), TimePoint{}};
  for (const TimePoint finish : edges) {
    // Adding these boosts to a finish at the clock's edge would overflow a signed count and could
    // flip its sign. The sign must therefore stay positive at the maximum and negative at the
    // minimum, whatever the boost.
    for (const std::int32_t boost : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 0}) {
      const auto left = PortTimer::Remaining(finish, boost);
      if (finish == TimePoint::max()) { EXPECT_GT(left.count(), 0); }
      if (finish == TimePoint::min()) { EXPECT_LT(left.count(), 0); }
      TimePoint kept = finish;
      PortTimer::KeepWithinLength(kept, std::numeric_limits<std::int32_t>::max());
      // The limit is computed after the call, so time passing in between moves it later and an
      // already shortened finish still fits.
      EXPECT_LE(kept, PortTimer::After(std::numeric_limits<std::int32_t>::max()));
    }
  }
}

}  // namespace
}  // namespace tidebook
