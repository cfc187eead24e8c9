#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/InGameManager.h"
#include "frame/IngameSceneManager.h"
#include "records/FileManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "support/CrewedStory.h"
#include "support/ManagerReset.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"
#include "tables/l_Chapter.h"
#include "ui/book/BookCover.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/UIManager.h"

namespace tidebook::testing {

// The whole game in this process, headless, on a fresh app data folder: boots through the
// scenes to the closed book and can open it, tap objects and run frames.
class BookFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetManagers();
    ApplicationOptions options;
    options.headless = true;
    options.fixed_delta = 1.0 / 60.0;
    app_ = std::make_unique<Application>(options);
    RegisterGameScenes(app_->world().scenes());
    IngameSceneManager::SetInterfaceBuilder([] { UIManager::I()->Initialize_Ingame(); });
    app_->world().scenes().LoadAsync("Main");
  }

  void TearDown() override {
    app_.reset();
    ResetManagers();
  }

  static void ResetManagers() { ResetManagersForNewGame(); }

  World& world() { return app_->world(); }
  UIManager& ui() { return *UIManager::I(); }
  RootUI& root() { return *ui().root_ui; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app_->StepFrame();
  }
  bool RunUntil(const std::function<bool()>& condition, int max_frames = 300) {
    for (int i = 0; i < max_frames; ++i) {
      if (condition()) return true;
      app_->StepFrame();
    }
    return condition();
  }

  // Boots to the closed book with its tables ready.
  void ReachCover() {
    ASSERT_TRUE(RunUntil([] {
      return UIManager::ExistInstance() && UIManager::I()->root_ui && UIManager::I()->root_ui->book_cover->loading_complete;
    }));
  }
  // Opens the cover onto the title page and waits for the opening to end.
  void OpenBook() {
    ReachCover();
    root().book_cover->OnOpenBook();
    ASSERT_TRUE(RunUntil([this] { return !root().book_cover->cover->activeSelf(); }));
  }

  // A press and release at the middle of the object, as a finger would.
  void Tap(GameObject& target) {
    const Vector2 centre = ObjectSpace::LocalToCanvas(target).Apply(ObjectSpace::LocalRect(target.transform()).Center());
    app_->input().PointerDown(centre);
    app_->input().PointerUp(centre);
  }

  // A new story past its tutorial, at sea on the first chapter in the sloop with the captain and
  // a sailor in every berth; the caller saves it.
  static d_Story& StartFirstVoyage(DataController& game, eLanguage language) {
    d_Story& story = CrewedStoryInPort(game, language);
    game.StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
    return story;
  }

  static std::string LanguageCode(eLanguage language) { return language == eLanguage::Korean ? "ko" : "en"; }

  // Runs the game binary on a shipped script in this fixture's app data folder.
  ::testing::AssertionResult RunScript(const std::string& script, const std::string& language) const {
    return testing_support::RunGameScript(testing_support::ShippedScript(script), home_.path(), language, script);
  }

  TempFolder home_;
  ScopedEnv home_env_{"TIDEBOOK_HOME", home_.path()};
  ScopedEnv language_env_{"TIDEBOOK_SYSTEM_LANGUAGE", std::string("en")};
  std::unique_ptr<Application> app_;
};

// Names a language-parameterised test's cases "English" and "Korean".
inline std::string LanguageName(const ::testing::TestParamInfo<eLanguage>& info) {
  return info.param == eLanguage::Korean ? "Korean" : "English";
}

}  // namespace tidebook::testing
