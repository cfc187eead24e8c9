/*
 * Drives the in-game facade against real managers and checks the effects that can be seen from
 * outside: story fields, written files, journal lines, hook calls and sound objects. Two fixtures
 * reset the global managers, load a data controller from small test tables and put one story in
 * place before a test body runs. Tests then take a snapshot, call the facade and compare. The
 * managers are shared by the whole process, so both fixtures reset them again on the way out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/AtomicFile.h"
#include "records/d_Event.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AnalysisManager.h"
#include "services/OneShotSoundPlayer.h"
#include "services/SoundManager.h"
#include "support/RulesTables.h"
#include "support/SaveFolderFixture.h"
#include "support/VoyageTables.h"
#include "tables/l_Chapter.h"

namespace tidebook {
namespace {

using testing::RulesTables;

// The facade over a controller holding one Buccaneer story; every file the platform writes
// is counted.
class InGameManagerTest : public testing::SaveFolderFixture {
 protected:
  // The resets come first so that nothing from an earlier test is picked up. The controller must
  // be loaded before the captain and story are created, since both are made through the facade on
  // top of it.
  InGameManagerTest() {
    GameManager::ResetForNewWorld();
    InGameManager::ResetForNewWorld();
    AnalysisManager::ResetForNewWorld();
    GameManager& game = *GameManager::I();
    game.data_controller = std::make_unique<DataController>();
    game.data_controller->Initialize();
    game.data_controller->Load();
    facade = InGameManager::I();
    facade->CreateStory(0, facade->CreateCaptain(RulesTables::SailorRow(1)));
    // Installed last, so the files written during the setup above are not recorded.
    AtomicFile::SetWriteObserver([this](const std::string& path) { writes.push_back(path); });
  }
  // The observer captures this fixture, so it has to go before the members do. Hooks are cleared
  // for the same reason: a test may have stored a lambda that refers to its own locals. The body
  // runs before members are destroyed, so the managers are reset while the tables still exist.
  ~InGameManagerTest() override {
    AtomicFile::SetWriteObserver({});
    InGameManager::Hooks() = {};
    GameManager::ResetForNewWorld();
    InGameManager::ResetForNewWorld();
    AnalysisManager::ResetForNewWorld();
  }

  // Needs the story made in the constructor; the pointer is dereferenced without a check.
  d_Story& story() { return *GameManager::I()->DataController()->cur_story(); }
  // A journal that does not exist yet counts as 0 lines, because the first read on the unopened
  // stream already fails.
  std::size_t AnalyticsLines() const {
    std::ifstream in(home_ / AnalysisManager::kJournalFile);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  // Members are built before the constructor body, so the tables are in place when the controller
  // loads.
  RulesTables tables;
  InGameManager* facade = nullptr;
  std::vector<std::string> writes;
};

TEST_F(InGameManagerTest, NextTutorialAfterTheTutorialDoesNothingAtAll) {
  facade->StartTutorial();
  story().tutorial_finished = true;
  const eTutorial step = story().tutorial_state;
  // Starting the tutorial may itself write files or journal lines, so both baselines are taken
  // after it and only NextTutorial is measured.
  writes.clear();
  const std::size_t lines = AnalyticsLines();
  facade->NextTutorial(eTutorial::Tuto1_1);
  EXPECT_EQ(story().tutorial_state, step);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(AnalyticsLines(), lines);
}

TEST_F(InGameManagerTest, TheAchievementPopupOpensWhenAskedOrWhenSomethingWasReached) {
  int shown = 0;
  InGameManager::Hooks().show_achievements = [&](const std::vector<std::int32_t>&) { ++shown; };
  facade->OpenAchievement(true);
  EXPECT_EQ(shown, 0);
  // Same state as the call before, so only the argument decides: true keeps the popup closed here,
  // false opens it.
  facade->OpenAchievement(false);
  EXPECT_EQ(shown, 1);
}

TEST_F(InGameManagerTest, PaymentsByAdvertGoThroughTheAdvertAndReportTheClick) {
  const std::size_t lines = AnalyticsLines();
  // The limit is inclusive: exactly the starting money is enough, one more is not.
  EXPECT_TRUE(facade->Is_Enough(ePayment_Type::Gold, RulesTables::kStartMoney));
  EXPECT_FALSE(facade->Is_Enough(ePayment_Type::Gold, RulesTables::kStartMoney + 1));
  bool paid = false;
  facade->OnPayment(ePayment_Type::Gold, 100, [&] { paid = true; });
  // Checked straight after the call, so the callback has to run before OnPayment returns.
  EXPECT_TRUE(paid);
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney - 100);
  facade->OnPayment(ePayment_Type::AD, 0, [] {}, eAdsDisplacement::SailorRecruitBoost);
  // The baseline predates both payments, so the gold payment must not add a journal line either.
  EXPECT_EQ(AnalyticsLines(), lines) << "an advert click goes to attribution only";
  EXPECT_TRUE(std::filesystem::exists(home_ / "attribution.jsonl"));
}

}  // namespace
}  // namespace tidebook

namespace tidebook {
namespace {

// A voyage on the small voyage table set, with one synthesised node sound.
class InGameVoyageTest : public testing::SaveFolderFixture {
 protected:
  InGameVoyageTest() {
    GameManager::ResetForNewWorld();
    InGameManager::ResetForNewWorld();
    SoundManager::ResetForNewWorld();
    // The clip list must be on disk before the audio system is constructed from its path.
    std::ofstream(home_ / "clips.txt") << "Sound/Node/s effect tap\n";
    audio = std::make_unique<AudioSystem>(home_ / "clips.txt");
    GameManager& game = *GameManager::I();
    game.data_controller = std::make_unique<DataController>();
    game.data_controller->Initialize();
    game.data_controller->Load();
    // The story goes straight into slot 0, which cur_story() on the next line then has to return.
    game.data_controller->list_story()[0] = std::make_unique<d_Story>();
    testing::FillPortStory(*game.data_controller->cur_story(), 3);
    facade = InGameManager::I();
  }
  // Runs before the members are destroyed, so the managers are reset while the audio system and
  // the tables still exist.
  ~InGameVoyageTest() override {
    GameManager::ResetForNewWorld();
    InGameManager::ResetForNewWorld();
    SoundManager::ResetForNewWorld();
  }

  std::size_t OneShotPlayers() const {
    std::size_t count = 0;
    for (const auto& child : SoundManager::I()->gameObject().children()) {
      // An object marked as destroyed can still be among the children, so it is skipped.
      if (!child->IsDestroyed() && child->GetComponent<OneShotSoundPlayer>()) ++count;
    }
    return count;
  }

  testing::VoyageTables tables;
  std::unique_ptr<AudioSystem> audio;
  InGameManager* facade = nullptr;
};

TEST_F(InGameVoyageTest, AnEventNodeSoundPlaysOnce) {
  facade->StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
  facade->StartEvent();
  // A reference into the story rather than a copy, so the sound_played flag set by the first call
  // is visible below.
  const d_Event& event = GameManager::I()->DataController()->cur_story()->data_sail.cur_event;
  ASSERT_NE(event.cur_node_t, nullptr);
  facade->PlayEventSound(event);
  facade->PlayEventSound(event);
  EXPECT_TRUE(event.sound_played);
  EXPECT_EQ(OneShotPlayers(), 1u);
}

}  // namespace
}  // namespace tidebook
