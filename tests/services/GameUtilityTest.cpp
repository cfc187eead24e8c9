/*
 * Checks the helpers for text, durations, random numbers, blending and object activation against
 * exact results. Most cases sit at the edges, such as zero, negative numbers, empty ranges and a
 * null object, because callers rely on what happens there. The random test reseeds the generator
 * and depends on the order of its draws.
 */
#include "services/utility/GameUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/utility/CommonUtility.h"
#include "tables/e_ClassType.h"

namespace tidebook {
namespace {

using namespace std::chrono_literals;

// Only the numbers 1, 2 and 3 themselves get st, nd and rd. The last digit does not count, so 21
// gives 21th; zero stays bare.
TEST(GameUtility, OrdinalsGoByTheWholeNumber) {
  struct Case {
    int number;
    const char* text;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{21, "21th"}, Case{22, "22th"}, Case{23, "23th"}, Case{0, "0"}, Case{-1, "-1th"}}) {
    EXPECT_EQ(GameUtility::GetOrdinalNumber(c.number), c.text);
  }
}

TEST(GameUtility, DurationTexts) {
  struct Case {
    std::chrono::milliseconds duration;
    const char* day_hour_min;
    const char* day_hour_min_sec;
  };
  for (const Case& c : {
           // The first format drops a seconds part of zero, so 60s is "1 Min" and 0s is empty; the
           // second keeps it. Below the largest unit shown, hours and minutes are written even at
           // zero, as in "1 Day 0 Hour 0 Min". Fractions are cut, so 1500ms reads "1 Sec".
           Case{0s, "", "0 Sec"},
           Case{45s, "45 Sec", "45 Sec"},
           Case{59s, "59 Sec", "59 Sec"},
           Case{60s, "1 Min", "1 Min 0 Sec"},
           Case{61s, "1 Min 1 Sec", "1 Min 1 Sec"},
           Case{1h, "1 Hour 0 Min", "1 Hour 0 Min 0 Sec"},
           Case{2h + 5min + 9s, "2 Hour 5 Min 9 Sec", "2 Hour 5 Min 9 Sec"},
           Case{24h, "1 Day 0 Hour 0 Min", "1 Day 0 Hour 0 Min 0 Sec"},
           Case{26h + 3min + 4s, "1 Day 2 Hour 3 Min 4 Sec", "1 Day 2 Hour 3 Min 4 Sec"},
           Case{1500ms, "1 Sec", "1 Sec"},
       }) {
    EXPECT_EQ(GameUtility::TimeSpanToDayHourMin(c.duration), c.day_hour_min) << c.duration.count();
    EXPECT_EQ(GameUtility::TimeSpanToDayHourMinSec(c.duration), c.day_hour_min_sec) << c.duration.count();
  }
}

TEST(GameUtility, RandomStaysInItsRangeAndReplaysFromASeed) {
  GameUtility::SetSeed(42);
  std::set<int> dice;
  std::vector<int> first;
  for (int i = 0; i < 600; ++i) {
    int die = GameUtility::RandomDice();
    dice.insert(die);
    first.push_back(die);
    // The upper bound is exclusive, so this draws from -3 to 1.
    int draw = GameUtility::Random(-3, 2);
    EXPECT_GE(draw, -3);
    EXPECT_LT(draw, 2);
  }
  EXPECT_EQ(dice, (std::set<int>{1, 2, 3, 4, 5, 6}));
  // An empty range returns its lower bound, and a range one wide can only give its lower bound,
  // even at the smallest integer.
  EXPECT_EQ(GameUtility::Random(5, 5), 5);
  EXPECT_EQ(GameUtility::Random(INT32_MIN, INT32_MIN + 1), INT32_MIN);

  GameUtility::SetSeed(42);
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(GameUtility::RandomDice(), first[static_cast<std::size_t>(i)]);
    // The result is unused, but the call keeps the same sequence of draws after the seed as in the
    // first pass.
    GameUtility::Random(-3, 2);
  }
}

TEST(GameUtility, LinearBlendsWithoutClamping) {
  GameUtility::Point start{0.0f, 10.0f, -2.0f};
  GameUtility::Point end{10.0f, 20.0f, 2.0f};
  auto half = GameUtility::Linear(start, end, 0.5);
  EXPECT_FLOAT_EQ(half.x, 5.0f);
  EXPECT_FLOAT_EQ(half.y, 15.0f);
  EXPECT_FLOAT_EQ(half.z, 0.0f);
  // A factor above 1 runs past the end point: 0 + 1.5 * 10 = 15.
  EXPECT_FLOAT_EQ(GameUtility::Linear(start, end, 1.5).x, 15.0f);
}

TEST(GameUtility, SetActiveOnlyTouchesAnExistingObject) {
  // A null object must be accepted and ignored, even with no world in existence.
  GameUtility::SetActive(true, nullptr);
  World world;
  GameObject& object = world.CreateObject("panel");
  GameUtility::SetActive(false, &object);
  EXPECT_FALSE(object.activeSelf());
  GameUtility::SetActive(true, &object);
  EXPECT_TRUE(object.activeSelf());
}

TEST(CommonUtility, JoinsPathsWithEnumerationNames) {
  EXPECT_EQ(CommonUtility::CombineString("Prefabs/Sailor/", e_ClassType::Buccaneer), "Prefabs/Sailor/Buccaneer");
  // No separator is added between parts, so callers pass their own slashes. Numbers are written in
  // decimal and a char as its character.
  EXPECT_EQ(CommonUtility::CombineString("Sound/Node/", 12, std::string("/"), 'a'), "Sound/Node/12/a");
  EXPECT_EQ(CommonUtility::CombineString(), "");
}

}  // namespace
}  // namespace tidebook
