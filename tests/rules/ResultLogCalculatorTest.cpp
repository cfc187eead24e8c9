/*
 * Checks the log a voyage event leaves behind by turning its entries into short strings and
 * comparing whole lists, so both the content and the order of the lines count. The fixture's tests
 * first change the ship, the crew or the event's capture, then call Summary, which has
 * DataCalculator fill the event's result log and reads it back. Cargo is also checked without a
 * voyage, from two plain lists. Expected strings are made by Line, which has to keep the same
 * format as Lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/DataCalculator.h"
#include "support/VoyageTables.h"

namespace tidebook {
namespace {

using testing::VoyageStory;
using testing::VoyageTables;

// Log lines as "Type:index:value" (a morale line as "Type:index:pre>next").
std::vector<std::string> Lines(const std::vector<d_Log>& logs) {
  std::vector<std::string> lines;
  for (const d_Log& log : logs) {
    std::string line = std::to_string(static_cast<int>(log.Type)) + ":" + std::to_string(log.sailor_index) + ":";
    if (log.Type == eLogType::Morale) {
      line += std::to_string(log.pre_value) + ">" + std::to_string(log.next_value);
    } else if (log.Type == eLogType::SubClass) {
      line += std::to_string(log.next_value);
    } else {
      line += std::to_string(log.value);
    }
    lines.push_back(line);
  }
  return lines;
}

// Takes the value as text for morale, whose "3>4" is no single number; the overload below turns an
// integer into text and comes here.
std::string Line(eLogType type, std::int32_t index, const std::string& value) {
  return std::to_string(static_cast<int>(type)) + ":" + std::to_string(index) + ":" + value;
}
std::string Line(eLogType type, std::int32_t index, std::int32_t value) {
  return Line(type, index, std::to_string(value));
}

class ResultLogCalculatorTest : public ::testing::Test {
 protected:
  std::vector<std::string> Summary() {
    DataCalculator::Calc_ResultLog(at_sea_.voyage(), at_sea_.ship());
    return Lines(at_sea_.event().list_result_log);
  }

  // Declared before at_sea_, so it is built first and destroyed last.
  VoyageTables tables_;
  VoyageStory at_sea_{3};
};

// Cargo is compared by count, not just by presence: {11, 11} to {11, 12} must report one 11 lost
// although another 11 is still held.
TEST(CargoLogTest, AddedLinesComeBeforeRemovedOnes) {
  const auto lines = [](const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& now) {
    return Lines(DataCalculator::calc_create_cargo_log_list(before, now));
  };
  // One of two spices sold, a silk gained.
  EXPECT_EQ(lines({11, 11}, {11, 12}),
            (std::vector<std::string>{Line(eLogType::AddCargo, 0, 12), Line(eLogType::RemoveCargo, 0, 11)}));
  EXPECT_EQ(lines({12, 11}, {}),
            (std::vector<std::string>{Line(eLogType::RemoveCargo, 0, 12), Line(eLogType::RemoveCargo, 0, 11)}));
  // Equal cargo comes out side by side: 12, 11, 12 gives 12, 12, 11.
  EXPECT_EQ(lines({}, {12, 11, 12}),
            (std::vector<std::string>{Line(eLogType::AddCargo, 0, 12), Line(eLogType::AddCargo, 0, 12),
                                      Line(eLogType::AddCargo, 0, 11)}));
  EXPECT_TRUE(lines({11, 12}, {12, 11}).empty()) << "the same cargo in another order";
}

TEST_F(ResultLogCalculatorTest, TheSummaryListsEveryChangeInOrder) {
  d_SailCapture& capture = at_sea_.event().data_capture;
  at_sea_.wallet().gold_sail = 30;
  capture.gold = 30;
  capture.food = -5;
  at_sea_.ship().AddCargo(VoyageTables::kSilk);
  capture.Add_ShipStat(e_EffectType::Gun, 1);
  capture.Add_RemoveItem(1, VoyageTables::kCompass);
  capture.Add_AddItem(0, VoyageTables::kCompass);
  capture.Add_SailorStat(2, e_EffectType::Strength, 5);
  capture.Add_SailorStat(2, e_EffectType::Sailing, 2);
  capture.Add_SailorStat(2, e_EffectType::Sailing, -2);  // nets to nothing
  capture.Add_SailorClass(3, e_ClassType::Renegade);
  at_sea_.ship().AddDurability(-12);
  at_sea_.crew(1).AddMorale_Level(1);
  // Crew 2 gains 150 and rises a level, so only the level line is expected; crew 3 gains 40, stays
  // at its level and gets the experience line.
  at_sea_.crew(2).AddExp(150);
  at_sea_.crew(3).AddExp(40);

  EXPECT_EQ(Summary(), (std::vector<std::string>{
                           Line(eLogType::Gold, 0, 30),
                           Line(eLogType::Food, 0, -5),
                           Line(eLogType::AddCargo, 0, VoyageTables::kSilk),
                           Line(eLogType::Effect_Ship, 0, 1),
                           Line(eLogType::RemoveItem, 1, VoyageTables::kCompass),
                           Line(eLogType::AddItem, 0, VoyageTables::kCompass),
                           Line(eLogType::Effect_Sailor, 2, 5),
                           Line(eLogType::SubClass, 3, static_cast<std::int32_t>(e_ClassType::Renegade)),
                           Line(eLogType::ShipHP, 0, -12),
                           Line(eLogType::Morale, 1, "3>4"),
                           Line(eLogType::Level, 2, 1),  // a level change hides the experience
                           Line(eLogType::Exp, 3, 40),
                       }));
}

TEST_F(ResultLogCalculatorTest, ASailorWhoDiedKeepsOnlyHisDeathButTheCaptainKeepsEverything) {
  d_SailCapture& capture = at_sea_.event().data_capture;
  capture.Add_AddItem(0, VoyageTables::kCompass);
  capture.Add_AddItem(2, VoyageTables::kCompass);
  capture.Add_SailorStat(2, e_EffectType::Strength, 5);
  capture.Add_SailorClass(2, e_ClassType::Renegade);
  // Index 0, the captain, and index 2 get the same experience, morale loss and death, yet only
  // index 0 is expected to show the first two.
  for (const int index : {0, 2}) {
    at_sea_.crew(index).AddExp(40);
    at_sea_.crew(index).AddMorale_Level(-1);
    at_sea_.crew(index).OnDeath();
  }
  at_sea_.crew(3).OnMissing();
  EXPECT_EQ(Summary(), (std::vector<std::string>{
                           Line(eLogType::AddItem, 0, VoyageTables::kCompass),
                           Line(eLogType::Morale, 0, "3>2"),
                           Line(eLogType::Exp, 0, 40),
                           Line(eLogType::Unavailable, 0, 0),
                           Line(eLogType::Unavailable, 2, 0),
                           Line(eLogType::Unavailable, 3, 0),
                       }));
}

TEST_F(ResultLogCalculatorTest, ASunkShipReportsItsHullBeforeTheEvent) {
  at_sea_.ship().AddDurability(-15);
  // AtNode marks where the event starts: the 15 lost before it is already out of the 25 reported,
  // and the 100 lost after it is not shown.
  at_sea_.AtNode(100);
  at_sea_.ship().AddDurability(-100);
  EXPECT_EQ(Summary(), (std::vector<std::string>{Line(eLogType::ShipSunken, 0, 25)}));
}

// Also shows that the fixture itself adds no lines, so those in the other tests come from their
// own changes.
TEST_F(ResultLogCalculatorTest, AnEventThatChangedNothingWritesNothing) { EXPECT_TRUE(Summary().empty()); }

TEST_F(ResultLogCalculatorTest, TheSummaryOfPaidNodeResults) {
  // Loaded before AtNode, so that the spice counts as cargo held from the start; loaded after it,
  // the spice would be missing from the capture and its exchange for silk would lose the removed
  // line.
  at_sea_.ship().AddCargo(VoyageTables::kSpice);
  at_sea_.AtNode(104);  // the capture now holds the spice
  DataCalculator::Calc_EventNodeReward(at_sea_.story(), at_sea_.voyage(), at_sea_.wallet(), at_sea_.ship());
  EXPECT_EQ(Summary(), (std::vector<std::string>{Line(eLogType::AddCargo, 0, VoyageTables::kSilk),
                                                 Line(eLogType::RemoveCargo, 0, VoyageTables::kSpice)}));
}

}  // namespace
}  // namespace tidebook
