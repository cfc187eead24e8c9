/*
 * Checks that the story checker says nothing about a consistent story and describes the problem in
 * an inconsistent one. A builder fills a story that keeps the rules, a case breaks it with one
 * small function, and the whole message is compared. The effect type table is shared by the
 * program, so it is unloaded before each test; the bounds test loads its own rows before it makes
 * a checker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "records/d_Story.h"
#include "rules/sim/InvariantChecker.h"
#include "support/ShippedHeader.h"
#include "tables/l_EffectType.h"
#include "tables/l_Sailor.h"

namespace tidebook {
namespace {

// A story at sea that keeps every rule: the captain and three hands, the first two on the ship
// and on the voyage. Stats are left empty, so no table but a sailor row is needed.
void MakeKeptStory(d_Story& story, const l_Sailor& row) {
  story.data_captain.uid = -1;
  story.data_captain.l_cur_table = &row;
  story.data_captain.lv = 1;
  // The crew gets its final size before pointers into it are taken, because a later resize could
  // move the sailors. For the same reason the story is filled in place and not copied, and the row
  // has to outlive it.
  story.list_crew.resize(3);
  for (std::size_t i = 0; i < story.list_crew.size(); ++i) {
    d_Sailor& sailor = story.list_crew[i];
    sailor.uid = static_cast<std::int32_t>(i);
    sailor.l_cur_table = &row;
    sailor.lv = 1;
  }
  // One more than the highest uid given out, so 3 allows the uids 0 to 2.
  story.sailor_last_id = 3;
  // Ids and pointers are two views of the same crew: place i in one has to match place i in the
  // other, and the on-board flags have to agree with both.
  story.list_ship_crew_id = {0, 1};
  story.list_ship_crew = {&story.list_crew[0], &story.list_crew[1]};
  story.list_crew[0].is_on_board = true;
  story.list_crew[1].is_on_board = true;
  story.data_sail.is_sailing = true;
  story.data_sail.list_sailor = {&story.data_captain, &story.list_crew[0], &story.list_crew[1]};
}

class InvariantCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override { l_EffectType::Unload(); }
  const l_Sailor row_{};
};

TEST_F(InvariantCheckerTest, AKeptStoryPasses) {
  d_Story story;
  MakeKeptStory(story, row_);
  EXPECT_EQ(InvariantChecker().CheckStory(story), std::nullopt);
}

TEST_F(InvariantCheckerTest, EachBrokenCrewListIsNamed) {
  // Some cases break more than one rule. With ship ids {0, 5}, sailor 1 is also still marked on
  // board without being listed, yet the message is about sailor 5. The expected texts therefore
  // also depend on the order in which the checker looks.
  const std::pair<const char*, std::function<void(d_Story&)>> cases[] = {
      {"two sailors of the crew have uid 1", [](d_Story& s) { s.list_crew[2].uid = 1; }},
      {"sailor 7 has an id outside 0..2", [](d_Story& s) { s.list_crew[2].uid = 7; }},
      {"the waiting recruit has uid 2, which a crew member has",
       [](d_Story& s) {
         s.data_recruited.state = eSailorState::Default;
         s.data_recruited.uid = 2;
       }},
      {"sailor 5 is on the ship but not in the crew", [](d_Story& s) { s.list_ship_crew_id[1] = 5; }},
      {"sailor 0 is on the ship twice",
       [](d_Story& s) {
         s.list_ship_crew_id = {0, 0};
         s.list_ship_crew = {&s.list_crew[0], &s.list_crew[0]};
       }},
      {"the ship's crew lists 1 sailors for 2 ids", [](d_Story& s) { s.list_ship_crew.pop_back(); }},
      {"place 1 of the ship's crew is not crew member 1", [](d_Story& s) { s.list_ship_crew[1] = &s.list_crew[2]; }},
      {"place 1 of the ship's crew is not crew member 1", [](d_Story& s) { s.list_ship_crew[1] = &s.data_recruited; }},
      {"sailor 2 is marked on board but is not on the ship", [](d_Story& s) { s.list_crew[2].is_on_board = true; }},
      {"sailor 1 is on the ship but not marked on board", [](d_Story& s) { s.list_crew[1].is_on_board = false; }},
      {"the voyage's crew does not start with the captain",
       [](d_Story& s) { s.data_sail.list_sailor.front() = &s.list_crew[2]; }},
      {"crew index 2 of the voyage is not in the crew",
       [](d_Story& s) { s.data_sail.list_sailor[2] = &s.data_recruited; }},
      {"sailor 0 sails twice", [](d_Story& s) { s.data_sail.list_sailor[2] = &s.list_crew[0]; }},
  };
  for (const auto& [problem, breaks] : cases) {
    d_Story story;
    MakeKeptStory(story, row_);
    breaks(story);
    EXPECT_EQ(InvariantChecker().CheckStory(story), std::optional<std::string>(problem));
  }
}

// The maxima are read when the checker is made; a stored value is held to its type's.
TEST_F(InvariantCheckerTest, AStoredValueBeyondItsTypesBoundsIsNamed) {
  // The rows give Strength the bounds 0..99 and Luck 0..10. Messages call Luck effect 34 although
  // its row is 9, so they print the enum's number and not the row id.
  l_EffectType::LoadFromCSV(testing::FixtureTable("l_EffectType", {"1,Strength,0,99,10700", "9,Luck,0,10,10702"}));
  l_EffectType::ListToDictionary();
  const std::pair<const char*, std::function<void(d_Story&)>> cases[] = {
      {"sailor 1 base effect 1 is 100, outside 0..99",
       [](d_Story& s) { s.list_crew[1].dic_base_stat[e_EffectType::Strength] = 100; }},
      {"the captain buff effect 34 is -1, outside 0..10",
       [](d_Story& s) { s.data_captain.dic_buff[e_EffectType::Luck] = -1; }},
      {"sailor 2 revolt buff effect 34 is 11, outside 0..10",
       [](d_Story& s) { s.list_crew[2].dic_buff_revolt[e_EffectType::Luck] = 11; }},
  };
  for (const auto& [problem, breaks] : cases) {
    d_Story story;
    MakeKeptStory(story, row_);
    // Values exactly at the maximum pass, so the bounds are inclusive.
    story.list_crew[0].dic_base_stat = {{e_EffectType::Strength, 99}, {e_EffectType::Luck, 10}};
    const InvariantChecker checker;
    EXPECT_EQ(checker.CheckStory(story), std::nullopt);
    breaks(story);
    EXPECT_EQ(checker.CheckStory(story), std::optional<std::string>(problem));
  }
  // SetUp protects this fixture's tests only; others in the same program would otherwise find
  // these two rows loaded.
  l_EffectType::Unload();
}

}  // namespace
}  // namespace tidebook
