/*
 * Checks how d_Achievement counts a captain's deeds and decides which goals are met. Initialize
 * gathers the table rows of one class; the Action_ methods raise counters; Result_Achievement
 * compares these with the goals, marks them in list_goal and returns the positions that are newly
 * met. Progress over all rows reads list_goal, so it needs an evaluation first, while the progress
 * of a single row comes straight from the counters. Results are positions in list_achievement, but
 * single rows are asked for by id.
 */
#include "records/d_Achievement.h"

#include <gtest/gtest.h>

#include "records/RecordJson.h"
#include "support/ShippedHeader.h"
#include "tables/l_Achievement.h"

namespace tidebook {
namespace {

using Indexes = std::vector<std::int32_t>;

class d_AchievementTest : public ::testing::Test {
 protected:
  d_AchievementTest() {
    l_Achievement::LoadFromCSV(testing::FixtureTable("l_Achievement",
        {"1,Buccaneer,Gold,0,100,900",
         "2,Renegade,Gold,0,10,901",
         "3,Buccaneer,NodeID,7,2,902",
         "4,Buccaneer,SailDistance,3,50,903",
         "5,Buccaneer,CargoID,4,0,904",
         "6,Buccaneer,ItemBuffID,9,1,905"}));
    // Needs the table loaded, since the record keeps pointers to the matching rows. For Buccaneer
    // the positions 0 to 4 are rows 1, 3, 4, 5 and 6.
    achievement_.Initialize(e_ClassType::Buccaneer);
  }
  ~d_AchievementTest() override { l_Achievement::Unload(); }

  d_Achievement achievement_;
};

TEST_F(d_AchievementTest, OnlyTheRowsOfTheCaptainsClassCount) {
  std::vector<std::int32_t> ids;
  for (const l_Achievement* row : achievement_.list_achievement) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
}

TEST_F(d_AchievementTest, AReachedGoalIsReportedOnce) {
  EXPECT_EQ(achievement_.Result_Achievement(), Indexes{3}) << "a goal of 0 is reached from the start";
  achievement_.Action_Gold(60);
  // Spending does not lower the count. The later 40 makes 60 + 40 = 100 and meets the goal; had
  // the 10 been taken off, it would stop at 90.
  achievement_.Action_Gold(-10);
  achievement_.Action_Node(7);
  EXPECT_EQ(achievement_.Result_Achievement(), Indexes{});
  achievement_.Action_Gold(40);
  achievement_.Action_Node(7);
  EXPECT_EQ(achievement_.Result_Achievement(), (Indexes{0, 1}));
  achievement_.Action_Gold(500);
  achievement_.Action_Node(7);
  EXPECT_EQ(achievement_.Result_Achievement(), Indexes{}) << "counting on does not report again";
  EXPECT_EQ(achievement_.list_goal, (std::vector<bool>{true, true, false, true, false}));
  // Three of the five goals are met, 3 / 5.
  EXPECT_FLOAT_EQ(achievement_.GetProgress(), 0.6f);
}

TEST_F(d_AchievementTest, ProgressDividesTheCountByTheGoal) {
  achievement_.Action_SailingDistance(3, 20);
  achievement_.Action_SailingDistance(3, 5);
  // Row 4 counts only chapter 3, so these 500 do not matter: 20 + 5 = 25 of 50 is 0.5.
  achievement_.Action_SailingDistance(8, 500);
  achievement_.Action_Item(9);
  EXPECT_FLOAT_EQ(achievement_.GetAchievement_Progress(4), 0.5f);
  EXPECT_FLOAT_EQ(achievement_.GetAchievement_Progress(6), 1.0f);
  EXPECT_FLOAT_EQ(achievement_.GetAchievement_Progress(5), 1.0f) << "goal 0";
  EXPECT_FLOAT_EQ(achievement_.GetAchievement_Progress(2), 0.0f) << "another class's row";
  EXPECT_FLOAT_EQ(achievement_.GetAchievement_Progress(nullptr), 0.0f);
  EXPECT_FLOAT_EQ(achievement_.GetProgress(), 0.0f) << "no evaluation yet, no goals";
}

TEST_F(d_AchievementTest, CountersTravelThroughTheirTextsAndRowsAreFoundAgain) {
  achievement_.Action_Gold(12);
  achievement_.Action_SailingDistance(3, 25);
  achievement_.Action_Node(7);
  achievement_.Action_Node(7);
  achievement_.Action_Cargo(4);
  achievement_.Result_Achievement();
  achievement_.SaveSetting();
  // A map is stored as two lists of equal length, in which keys[i] belongs to values[i]; an empty
  // map still writes both lists.
  EXPECT_EQ(achievement_.json_dic_achi_node, R"({"keys":[7],"values":[2]})");
  EXPECT_EQ(achievement_.json_dic_achi_item, R"({"keys":[],"values":[]})");

  d_Achievement read;
  RecordJson::FromText(RecordJson::ToText(achievement_), read);
  read.LoadSetting();
  EXPECT_EQ(read.achi_gold, 12);
  EXPECT_EQ(read.captain_type, e_ClassType::Buccaneer);
  EXPECT_EQ(read.dic_achi_dis, achievement_.dic_achi_dis);
  EXPECT_EQ(read.dic_achi_node, achievement_.dic_achi_node);
  EXPECT_EQ(read.dic_achi_item, achievement_.dic_achi_item);
  EXPECT_EQ(read.dic_achi_cargo, achievement_.dic_achi_cargo);
  EXPECT_EQ(read.list_goal, achievement_.list_goal);
  // Compares pointers: LoadSetting must find the same rows again through the stored class.
  EXPECT_EQ(read.list_achievement, achievement_.list_achievement);
}

}  // namespace
}  // namespace tidebook
