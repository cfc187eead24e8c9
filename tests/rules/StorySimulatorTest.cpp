#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/AtomicFile.h"
#include "records/FileManager.h"
#include "engine/core/World.h"
#include "rules/sim/MemorySaveFiles.h"
#include "rules/sim/SaveReloadCheck.h"
#include "rules/sim/SimulationViolation.h"
#include "rules/sim/StorySimulator.h"
#include "support/EffectTypeTable.h"
#include "support/TableSetFixture.h"
#include "support/TempFolder.h"
#include "tables/TableChecker.h"

namespace tidebook {
namespace {

using testing_support::TableSetFixture;

// The checked small table set with playable tuning and a second event that offers a plain
// choice with a delayed outcome, a duel and a search.
class SimulatorTables {
  // A text the small table set has.
  static constexpr std::int32_t kEffectNameText = 10700;

 public:
  SimulatorTables() {
    const std::pair<const char*, const char*> tuning[] = {
        {"MaxStorySlot", "3"},      {"Morale1", "10"},           {"Morale2", "30"},
        {"Morale3", "50"},          {"Morale4", "70"},           {"Morale5", "90"},
        {"MoraleDefault", "70"},    {"BaseSpeedRatio", "100"},   {"ReturningSpeedRatio", "100"},
        {"SailingSkillContributeRatio", "10"}, {"ExpBonusPer", "50"}, {"SailResultGoldToEXPRatio", "50"},
        {"AbondonSailingPenelty", "50"}, {"BattleTurnCount", "5"}, {"BattleWinPoint", "10"},
        {"SearchingCardCount", "5"}, {"StarvingDay", "3"},        {"StartMoney", "5000"},
        {"WeatherRatioClean", "100"}, {"WeatherRatioCloudy", "100"}, {"WeatherRatioRain", "100"},
        {"WeatherRatioStorm", "100"}, {"WeatherRatioFog", "100"}};
    for (const auto& [code, value] : tuning) {
      tables_.SetCell("l_SystemVariable.csv", LineOfCode(code), "Data", value);
    }
    // The whole catalogue of effect types, so morale, hull, food and speed have their bounds.
    tables_.SetText("l_EffectType.csv", testing::ShippedEffectTypeTable(kEffectNameText));
    tables_.Append("l_Event.csv", "2,11300,10,storm,");
    tables_.Append("l_EventPool.csv", "2,1,2,10,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0");
    tables_.Append("l_EventNode.csv", "10,2,11600,11601,11602,0,10,11,12,0,0,0,0,wave");
    tables_.Append("l_EventNode.csv", "11,2,11603,11604,0,0,0,0,0,2,0,0,0,");
    tables_.Append("l_EventNode.csv", "12,2,11603,11604,0,0,0,0,0,3,0,0,0,");
    tables_.Append("l_EventChoice.csv", "10,20000,None,0,None,0,20001,None,0,None,None,1,11,-1,0,0,-1,-1,0,0");
    tables_.Append("l_EventChoice.csv", "11,20000,None,0,None,0,20001,Duel,1,None,None,0,11,-1,0,0,12,-1,0,0");
    tables_.Append("l_EventChoice.csv", "12,20000,None,0,None,0,20001,Searching,3,Exploring,None,0,11,-1,0,0,12,-1,0,0");
    tables_.Append("l_ResultType.csv", "2,Gold,50,None,0");
    tables_.Append("l_ResultType.csv", "3,ShipHP,-5,None,0");
    tables_.Write(folder_.path());
    report_ = TableChecker(folder_.path()).Run();
  }

  const TableChecker::Report& report() const { return report_; }

 private:
  std::size_t LineOfCode(const std::string& code) {
    for (std::size_t line = 2;; ++line) {
      const std::string& text = tables_.Line("l_SystemVariable.csv", line);
      if (text.find("," + code + ",") != std::string::npos) return line;
    }
  }

  TableSetFixture tables_;
  testing::TempFolder folder_;
  TableChecker::Report report_;
};

class StorySimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TableProblem& problem : tables_.report().problems) ADD_FAILURE() << problem.Describe();
  }

  // Short voyages: every operation saves the story, which is what a simulated day costs.
  static StorySimulator::Options Options(int stories, int voyages, std::uint64_t seed, bool to_disk = false) {
    StorySimulator::Options options;
    options.longest_plan = 3;
    options.stories = stories;
    options.voyages = voyages;
    options.seed = seed;
    options.to_disk = to_disk;
    return options;
  }

  SimulatorTables tables_;
  testing::TempFolder home_;
  testing::ScopedEnv home_env_{"TIDEBOOK_HOME", home_.path()};
};

// Two hundred voyages in four runs of fifty, each on its own seed, so that CTest can play them
// side by side (tests/CMakeLists.txt gives each run a process of its own).
class StorySimulatorWholeStories : public StorySimulatorTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(StorySimulatorWholeStories, PlaysVoyagesWithEveryKindOfCheckAndBreaksNoRule) {
  StorySimulator simulator(Options(5, 10, GetParam()));
  SimulationSummary summary;
  try {
    summary = simulator.Run();
  } catch (const SimulationViolation& violation) {
    FAIL() << violation.what();
  }
  const nlohmann::json json = nlohmann::json::parse(summary.Json());
  // A story that can no longer crew its ship stops early; that is the fixture's economy, not a
  // broken rule, so only most of the voyages need to happen.
  EXPECT_GE(json["voyages"].get<int>(), 37) << summary.Text();
  EXPECT_GT(json["returns"].get<int>(), 0);
  EXPECT_GT(json["dice_checks"].get<int>(), 0);
  EXPECT_GT(json["duels"].get<int>(), 0);
  EXPECT_GT(json["searches"].get<int>(), 0);
  EXPECT_EQ(json["event_nodes_reached"], json["event_nodes"]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StorySimulatorWholeStories, ::testing::Values(11u, 12u, 13u, 14u));

// Every story has its own seeds, clock and system record, so neither a second run nor the
// number of threads changes what a seed plays.
TEST_F(StorySimulatorTest, TheSameSeedPlaysTheSameStoriesOnAnyNumberOfThreads) {
  auto played = [this](int jobs) {
    StorySimulator::Options options = Options(8, 2, 4);
    options.jobs = jobs;
    const std::string text = StorySimulator(options).Run().Text();
    return text.substr(0, text.find("time per simulated day"));
  };
  const std::string first = played(1);
  EXPECT_EQ(played(1), first);
  EXPECT_EQ(played(8), first);
  EXPECT_NE(first.find("stories: 8 "), std::string::npos) << first;
}

TEST_F(StorySimulatorTest, AMoneyFaultIsReportedWithItsSeedAndOperation) {
  StorySimulator simulator(Options(1, 3, 5));
  int payments = 0;
  simulator.controller().on_update_wallet_handler.Add([&](const d_Wallet&) {
    if (++payments == 4) simulator.story().data_wallet.gold = -7;
  });
  try {
    simulator.Run();
    FAIL() << "the negative gold went unnoticed";
  } catch (const SimulationViolation& violation) {
    EXPECT_EQ(violation.place().seed, 5u);
    EXPECT_EQ(violation.place().story, 0);
    EXPECT_FALSE(violation.place().operation.empty());
    EXPECT_EQ(violation.problem(), "the wallet's gold is -7");
    EXPECT_NE(std::string(violation.what()).find("seed 5, story 0, voyage "), std::string::npos) << violation.what();
  }
}

// A sailor who is gone but still eats: the night takes more than the rations of those aboard.
TEST_F(StorySimulatorTest, ANightThatFeedsTheGoneIsCaught) {
  StorySimulator simulator(Options(1, 3, 5));
  bool eaten = false;
  simulator.controller().on_update_wallet_handler.Add([&](const d_Wallet&) {
    d_Story& story = simulator.story();
    if (eaten || simulator.place().operation != "NextSailDay" || story.data_wallet.food == 0) return;
    eaten = true;
    --story.data_wallet.food;
  });
  try {
    simulator.Run();
    FAIL() << "the extra ration went unnoticed";
  } catch (const SimulationViolation& violation) {
    EXPECT_EQ(violation.place().operation, "NextSailDay");
    EXPECT_NE(violation.problem().find("the night took"), std::string::npos) << violation.problem();
  }
}

TEST_F(StorySimulatorTest, ASaveFileThatLostAChangeIsReportedWithTheFirstDifferingKey) {
  StorySimulator::Options options = Options(1, 2, 6, true);
  options.check_saves = StorySimulator::SaveChecks::Every;
  StorySimulator simulator(options);
  int story_writes = 0;
  bool rewriting = false;
  AtomicFile::SetWriteObserver([&](const std::string& path) {
    if (rewriting || !path.ends_with("save_story0") || ++story_writes != 30) return;
    rewriting = true;
    std::string text = simulator.controller().data_center().GetData_Story(0).value();
    const std::string gold = "\"gold\":" + std::to_string(simulator.story().data_wallet.gold);
    text.replace(text.find(gold), gold.size(), "\"gold\":123456");
    AtomicFile::Write(path, FileManager::I()->Encrypt(text));
    rewriting = false;
  });
  try {
    simulator.Run();
    ADD_FAILURE() << "the damaged save went unnoticed";
  } catch (const SimulationViolation& violation) {
    EXPECT_EQ(violation.problem(), "the story file differs from the story in memory at data_wallet.gold");
  }
  AtomicFile::SetWriteObserver({});
}

// A value the loader repairs reads back otherwise than it was written: the check names it.
TEST_F(StorySimulatorTest, AStoryThatReadsBackOtherwiseIsReportedWithTheFirstDifferingKey) {
  StorySimulator::Options options = Options(1, 2, 6);
  options.check_saves = StorySimulator::SaveChecks::Every;
  StorySimulator simulator(options);
  int payments = 0;
  simulator.controller().on_update_wallet_handler.Add([&](const d_Wallet&) {
    if (++payments == 4) simulator.story().data_captain.earn_lv = -2;
  });
  try {
    simulator.Run();
    FAIL() << "the story that reads back otherwise went unnoticed";
  } catch (const SimulationViolation& violation) {
    EXPECT_EQ(violation.problem(), "the story reloaded from its saved text differs at data_captain.earn_lv");
  }
}

// A sailor's dictionary changed in memory after its save is told apart, by its stored text's key.
TEST_F(StorySimulatorTest, ADictionaryThatLostAChangeIsReportedWithItsStoredKey) {
  StorySimulator::Options options = Options(1, 2, 6, true);
  options.check_saves = StorySimulator::SaveChecks::Every;
  StorySimulator simulator(options);
  int story_writes = 0;
  AtomicFile::SetWriteObserver([&](const std::string& path) {
    if (!path.ends_with("save_story0") || ++story_writes != 30) return;
    auto& revolt = simulator.story().data_captain.dic_buff_revolt;
    if (!revolt.erase(e_EffectType::Strength)) revolt[e_EffectType::Strength] = 0;
  });
  try {
    simulator.Run();
    ADD_FAILURE() << "the lost dictionary change went unnoticed";
  } catch (const SimulationViolation& violation) {
    EXPECT_EQ(violation.problem(), "the story file differs from the story in memory at data_captain.json_dic_buff_revolt");
  }
  AtomicFile::SetWriteObserver({});
}

// A save only counted keeps its file's buffer, but the file must then read as the count, never
// as the text an earlier save left in that buffer: a check would take a stale text for the story.
TEST(MemorySaveFilesTest, AFileReadsAsItsLastSave) {
  Singleton<FileManager>::ResetForNewWorld();
  World world;
  MemorySaveFiles& files = world.CreateObject("FileManager").AddComponent<MemorySaveFiles>();
  const auto save = [&files](bool keep, const std::string& text) {
    files.KeepTexts(keep);
    files.SaveRecord("save_story0", [&text](std::string& out) { out += text; });
  };
  const auto kept = [&files]() -> std::optional<std::string> {
    const std::string* text = files.KeptText("save_story0");
    return text ? std::optional<std::string>(*text) : std::nullopt;
  };
  std::string read = "left as it was";
  EXPECT_FALSE(files.LoadFileInto("save_story0", read));
  EXPECT_EQ(read, "left as it was");
  EXPECT_EQ(kept(), std::nullopt);

  save(true, "{\"gold\":1}");
  save(true, "{\"gold\":2}");
  EXPECT_EQ(kept(), "{\"gold\":2}");
  ASSERT_TRUE(files.LoadFileInto("save_story0", read));
  EXPECT_EQ(read, "{\"gold\":2}");

  save(false, "{\"gold\":3}");
  EXPECT_EQ(kept(), std::nullopt);
  ASSERT_TRUE(files.LoadFileInto("save_story0", read));
  EXPECT_EQ(read, "(saved 3 times, the text not kept)");

  save(true, "{\"gold\":4}");
  EXPECT_EQ(kept(), "{\"gold\":4}");
  EXPECT_EQ(files.LoadFile("save_story0"), "{\"gold\":4}");
  Singleton<FileManager>::ResetForNewWorld();
}

TEST(SaveReloadCheckTest, NamesTheFirstDifferingKey) {
  const struct {
    const char* expected;
    const char* actual;
    std::optional<std::string> key;
  } cases[] = {
      {R"({"a":1,"b":{"c":[1,2]}})", R"({"a":1,"b":{"c":[1,2]}})", std::nullopt},
      {R"({"a":1,"b":{"c":[1,2]}})", R"({"a":1,"b":{"c":[1,3]}})", "b.c[1]"},
      {R"({"a":1,"b":{"c":[1,2]}})", R"({"a":1,"b":{"c":[1]}})", "b.c (length)"},
      {R"({"a":1,"b":2})", R"({"a":1})", "b"},
      {R"({"a":1})", R"({"a":1,"z":0})", "z"},
      {R"({"a":1})", R"({"a":"1"})", "a"},
      {R"({"a":1})", "not json", "(unreadable JSON: "},
  };
  for (const auto& check : cases) {
    const std::optional<std::string> key = SaveReloadCheck::FirstDifference(check.expected, check.actual);
    if (check.key && check.key->ends_with(": ")) {
      ASSERT_TRUE(key.has_value());
      EXPECT_TRUE(key->starts_with(*check.key)) << *key;
    } else {
      EXPECT_EQ(key, check.key) << check.actual;
    }
  }
}

}  // namespace
}  // namespace tidebook
