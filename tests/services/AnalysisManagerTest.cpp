/*
 * Sends game events through the analysis manager and reads back what it wrote to two files of JSON
 * lines, the event journal and the attribution log. Each test compares the whole ordered list, so
 * an extra, absent or reordered record fails it. The home setting is in place before SetUp fetches
 * the manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/BuildSettings.h"
#include "services/AnalysisManager.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

class AnalysisManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalysisManager::ResetForNewWorld();
    manager = AnalysisManager::I();
    manager->Initialize();
  }
  void TearDown() override { AnalysisManager::ResetForNewWorld(); }

  // Takes one key from each line. A file that does not exist gives an empty list, but a line that
  // is not JSON or lacks the key throws and fails the test.
  std::vector<std::string> Lines(const std::string& file, const std::string& key) const {
    std::vector<std::string> values;
    std::ifstream in(home / file);
    for (std::string line; std::getline(in, line);) values.push_back(nlohmann::json::parse(line).at(key));
    return values;
  }
  std::vector<std::string> Events() const { return Lines(AnalysisManager::kJournalFile, "event"); }
  std::vector<std::string> Tokens() const { return Lines("attribution.jsonl", "token"); }

  // The order of these members matters: home must exist before home_setting takes its path, and it
  // is destroyed after it.
  testing::TempFolder home;
  testing::ScopedEnv home_setting{"TIDEBOOK_HOME", home.path()};
  World world;
  AnalysisManager* manager = nullptr;
};

TEST_F(AnalysisManagerTest, ChapterStartsSendTheOnceCodeOnlyTheFirstTime) {
  // The first call writes three records, the repeat leaves out Chapter_04_U and writes two, and
  // chapter 9 writes only Choose_region, six in all.
  manager->SendEvent_Sail(4);
  manager->SendEvent_Sail(4);
  manager->SendEvent_Sail(9);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Chapter_04", "Chapter_04_U", "Choose_region", "Chapter_04",
                                                "Choose_region", "Choose_region"}));
}

TEST_F(AnalysisManagerTest, ShipsSlotsAndCountsMapToTheirCodes) {
  // An upgrade writes just the shared code, while an unlock writes the ship's own code and then
  // the shared one. Morale slots use the number as given, with 0 writing nothing; clinic slots
  // count from zero, so 0 becomes Slot1.
  manager->SendEvent_Ship(6, false);
  manager->SendEvent_Ship(1, true);
  manager->SendEvent_Morale(0);
  manager->SendEvent_Morale(4);
  manager->SendEvent_Clinic(0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Ship_Upgrade_T", "Brigantine_Unlock", "Ship_Unlock_T",
                                                "Unlock_Morale_Slot4", "Unlock_Cure_Slot1"}));
}

TEST_F(AnalysisManagerTest, AttributionHasNoOnceRule) {
  const BuildSettings& settings = BuildSettings::Current();
  manager->SendEvent(eAnalysisCode::AdClick);
  manager->SendEvent(eAnalysisCode::AdClick);
  // A count of 3 has a token, Sail_03, while 4 writes nothing to either file.
  manager->SendEvent_SailCount(3);
  manager->SendEvent_SailCount(4);
  // A second story on the same device: attribution again, analytics only the first time.
  manager->SendEvent(eAnalysisCode::Tutorial1_1);
  manager->SendEvent(eAnalysisCode::Tutorial1_1);
  EXPECT_EQ(Tokens(), (std::vector<std::string>{settings.AttributionToken("AdClick"), settings.AttributionToken("AdClick"),
                                                settings.AttributionToken("Sail_03"),
                                                settings.AttributionToken("Tutorial1_1"),
                                                settings.AttributionToken("Tutorial1_1")}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"Tutorial1_1"}));
}

}  // namespace
}  // namespace tidebook
