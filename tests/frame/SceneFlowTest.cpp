#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/IngameSceneManager.h"
#include "frame/MainSceneManager.h"

namespace tidebook {
namespace {

class SceneFlow : public testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForNewWorld();
    RegisterGameScenes(world.scenes());
  }
  void TearDown() override { GameManager::ResetForNewWorld(); }

  // Ticks until the condition holds, recording every active scene name seen on the way.
  bool RunUntil(const std::function<bool()>& condition, int max_frames = 20) {
    for (int i = 0; i < max_frames; ++i) {
      world.Tick(1.0 / 60);
      const std::string& name = world.scenes().ActiveScene().name;
      if (seen.empty() || seen.back() != name) seen.push_back(name);
      if (condition()) return true;
    }
    return false;
  }

  eScene_Type Current() { return GameManager::I()->SceneController().CurrentScene(); }

  World world;
  std::vector<std::string> seen;
};

TEST_F(SceneFlow, MainReachesIngameThroughEmpty) {
  world.scenes().LoadAsync("Main");
  ASSERT_TRUE(RunUntil([&] {
    return GameManager::ExistInstance() && Current() == eScene_Type::Ingame &&
           GameManager::I()->cor_SceneChanger == 0;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"Main", "Empty", "Ingame"}));
  // The adopted manager hangs under the game manager, so it survives the next load.
  SceneManager* adopted = GameManager::I()->SceneController().CurSceneManager();
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->gameObject().parent(), &GameManager::I()->gameObject());
  EXPECT_TRUE(GameManager::I()->SceneController().ScenePlaying());
}

TEST_F(SceneFlow, NoManagerIsAdoptedWhileTheEmptySceneLoads) {
  world.scenes().LoadAsync("Main");
  ASSERT_TRUE(RunUntil([&] {
    return GameManager::ExistInstance() && GameManager::I()->SceneController().IsEmptyScene;
  }));
  EXPECT_EQ(Current(), eScene_Type::None);
  EXPECT_EQ(GameManager::I()->SceneController().preScene, eScene_Type::Main);
}

TEST_F(SceneFlow, SetNextSceneDuringAChangeAbandonsIt) {
  world.scenes().LoadAsync("Main");
  ASSERT_TRUE(RunUntil([&] {
    return GameManager::ExistInstance() && GameManager::I()->SceneController().IsEmptyScene;
  }));
  GameManager& manager = *GameManager::I();
  const auto abandoned = manager.cor_SceneChanger;
  manager.SetNextScene(eScene_Type::Main);
  EXPECT_FALSE(manager.IsRoutineRunning(abandoned));
  // The new sequence goes on from the scheduler's fields: it finishes the empty load and loads
  // Main, but never adopts a manager of the scene closed last, so it keeps waiting.
  ASSERT_FALSE(RunUntil([&] { return Current() == eScene_Type::Main; }, 10));
  EXPECT_EQ(world.scenes().ActiveScene().name, "Main");
}

TEST_F(SceneFlow, GameManagerInitialisesOnce) {
  GameManager& manager = *GameManager::I();
  SceneScheduler* scheduler = &manager.SceneController();
  manager.Initialize();
  EXPECT_EQ(&manager.SceneController(), scheduler);
  EXPECT_EQ(manager.gameObject().name(), "GameManager");
}

TEST_F(SceneFlow, QuitHookStopsHandingOutTheInstance) {
  ASSERT_NE(GameManager::I(), nullptr);
  world.Quit();
  EXPECT_EQ(GameManager::I(), nullptr);
  EXPECT_FALSE(GameManager::CanGetInstance());
}

}  // namespace
}  // namespace tidebook
