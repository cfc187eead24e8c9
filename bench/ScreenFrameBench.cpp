#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/Renderer.h"
#include "frame/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/InGameManager.h"
#include "frame/IngameSceneManager.h"
#include "records/FileManager.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "tests/support/ManagerReset.h"
#include "ui/frame/UIManager.h"

namespace tidebook {
namespace {

// The way to each screen from a fresh start, as a player taps it.
const std::string kToPort =
    "frames 5\ntap BookCover\nframes 60\ntap Page_Main/PageRight/NewStory\nframes 50\n"
    "tap Page_CapSelect/OK\nframes 15\ntap Popup_ChangeName/Card/OK\nframes 50\n"
    "tap Page_Story/PageRight/Slots/Content/Cell0\nframes 15\ntap Popup_SelectStory/Card/OK\nframes 70\n";

const std::map<std::string, std::string>& Screens() {
  static const std::map<std::string, std::string> screens = {
      {"1 title", "frames 5\ntap BookCover\nframes 60\n"},
      {"2 port", kToPort},
      {"3 tavern", kToPort + "tap Page_Port/Views/Port_Main/Tavern\nframes 20\n"},
      {"4 clinic", kToPort + "tap Page_Port/Views/Port_Main/Clinic\nframes 20\n"},
      {"5 shipyard", kToPort + "tap Page_Port/Views/Port_Main/Shipyard\nframes 20\n"},
      {"6 crew", kToPort + "tap Page_Port/PageLeft/Tab_Crew\nframes 5\n"},
  };
  return screens;
}

// One game in this process, as main starts it, headless but drawing every changed frame.
class Game {
 public:
  explicit Game(const std::string& script) {
    home_ = std::filesystem::temp_directory_path() / ("tidebook-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    ::setenv("TIDEBOOK_HOME", home_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ApplicationOptions options;
    options.headless = true;
    options.draw_frames = true;
    options.fixed_delta = 1.0 / 60.0;
    ResetManagersForNewGame();
    app_ = std::make_unique<Application>(options);
    RegisterGameScenes(app_->world().scenes());
    IngameSceneManager::SetInterfaceBuilder([] { UIManager::I()->Initialize_Ingame(); });
    runner_ = std::make_unique<ScriptRunner>("bench", script);
    runner_->SetQuitWhenFinished(false);
    runner_->Attach(*app_);
    app_->world().scenes().LoadAsync("Main");
    while (!runner_->finished()) app_->StepFrame();
    // Whatever the last tap set moving comes to rest.
    for (int i = 0; i < 120; ++i) app_->StepFrame();
  }
  ~Game() {
    app_.reset();
    ResetManagersForNewGame();
    std::filesystem::remove_all(home_);
  }
  Application& app() { return *app_; }
  bool failed() const { return runner_->failed(); }

 private:
  std::filesystem::path home_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<ScriptRunner> runner_;
};

// A frame of a screen at rest: the loop finds nothing changed and draws nothing.
void BM_ScreenStillFrame(benchmark::State& state, const std::string& script) {
  Game game(script);
  if (game.failed()) state.SkipWithError("the way to the screen failed");
  const std::uint64_t presented = game.app().frames_presented();
  for (auto _ : state) game.app().StepFrame();
  state.counters["presented"] = static_cast<double>(game.app().frames_presented() - presented);
}

// The same screen drawn whole every frame, as after a change anywhere on it.
void BM_ScreenDrawnFrame(benchmark::State& state, const std::string& script) {
  Game game(script);
  if (game.failed()) state.SkipWithError("the way to the screen failed");
  for (auto _ : state) {
    game.app().StepFrame();
    game.app().RenderFrame();
    SDL_RenderPresent(game.app().renderer().native());
  }
}

// Every frame of a page turn to the port's crew tab and back, drawn.
void BM_PageTurnFrame(benchmark::State& state) {
  Game game(kToPort);
  if (game.failed()) state.SkipWithError("the way to the port failed");
  for (auto _ : state) {
    state.PauseTiming();
    UIManager::I()->Show_Paper(true, eUI_Paper::Page_Port);
    state.ResumeTiming();
    for (int frame = 0; frame < 50; ++frame) {
      game.app().StepFrame();
      game.app().RenderFrame();
      SDL_RenderPresent(game.app().renderer().native());
    }
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_PageTurnFrame)->Unit(benchmark::kMillisecond);

const bool registered = [] {
  for (const auto& [name, script] : Screens()) {
    benchmark::RegisterBenchmark(("BM_ScreenStillFrame/" + name).c_str(), BM_ScreenStillFrame, script)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_ScreenDrawnFrame/" + name).c_str(), BM_ScreenDrawnFrame, script)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace tidebook
