#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventPool.h"
#include "tests/support/CrewedStory.h"
#include "tests/support/ManagerReset.h"
#include "ui/book/BookCover.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/UIManager.h"

namespace tidebook {
namespace {

// A story as a player would have it when the screen's way starts: made through the game's own
// operations on the saved story, past the tutorial, so no lesson stands in the way of a tap.
using Preparation = std::function<void(DataController&)>;

struct Screen {
  Preparation prepare;  // none: a fresh start
  std::string way;      // the taps from the cover to the screen
};

void InPort(DataController& game) { CrewedStoryInPort(game, eLanguage::English); }

d_Event EventOfId(std::int32_t event_id, d_Sail& voyage, d_Story& story) {
  d_Event event;
  event.Initialize(*l_EventPool::First([event_id](const l_EventPool& row) { return row.EventID() == event_id; }));
  event.data_capture.Initialize(voyage.list_sailor, *story.Cur_Ship());
  return event;
}

// At sea on the first chapter in this weather; the day's event opens with a dice check and the
// next one is a search (event_id 1), or it is the smuggler's duel (4).
Preparation AtSea(e_WeatherType weather, std::int32_t event_id = 1) {
  return [weather, event_id](DataController& game) {
    InPort(game);
    d_Story& story = *game.cur_story();
    game.StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
    d_Sail& voyage = story.data_sail;
    voyage.data_weather.cur_weather = weather;
    voyage.cur_event = EventOfId(event_id, voyage, story);
    voyage.next_event = EventOfId(5, voyage, story);
  };
}

// The same, homeward a day from port: the night brings the ship in.
Preparation OnTheLastDay() {
  return [](DataController& game) {
    AtSea(e_WeatherType::Clean)(game);
    game.ReturnShip();
    game.cur_story()->data_sail.sail_distance = 1;
  };
}

// The lines of a shipped interface script up to its screenshot of this name, the shots left out;
// with no shot named, the whole script.
std::string ScriptUpTo(const std::string& script, const std::string& shot = "") {
  std::ifstream file(std::string(TIDEBOOK_RESOURCE_DIR) + "/tests/ui/scripts/" + script);
  std::string way, line;
  while (std::getline(file, line)) {
    if (line.starts_with("shot ")) {
      if (!shot.empty() && line == "shot " + shot) return way;
      continue;
    }
    way += line + "\n";
  }
  if (shot.empty() && !way.empty()) return way;
  return way + "expect " + shot + "-was-not-found-in-" + script + "\n";
}

const std::string kCover = "frames 5\ntap BookCover\nframes 60\n";
const std::string kContinue = kCover + "tap Page_Main/PageRight/Continue\nframes 80\n";
const std::string kQuay = "tap Page_Port/Views/Port_Main/Quay\nframes 20\ntap Popup_Sail/Card/Sail\nframes 90\n";

// After the day's event and its search are played out, the day is ended from the deck.
std::string DayEnd() {
  return ScriptUpTo("voyage_event.txt") + "tap Page_Sail/PageRight/NextButton\nframes 20\nexpect Popup_FinishDay/Card/Food\n";
}

// The rations as they are, on towards home, and the morning brings the ship in; the night's log
// is read before the voyage's summary.
std::string VoyageEnd() {
  return DayEnd() +
         "tap Popup_FinishDay/Card/Right\nframes 10\ntap Popup_FinishDay/Card/OK\nframes 90\n"
         "tap Page_NextDay/PageRight/Next\nframes 120\ntap Page_Sail/PageRight/ResultButton\nframes 30\n"
         "tap Popup_ResultDay/Card/OK\nframes 30\nexpect Popup_FinishSail/Card/CargoView\n";
}

const std::map<std::string, Screen>& Screens() {
  static const std::map<std::string, Screen> screens = {
      {"01 title", {nullptr, kCover}},
      {"02 port", {InPort, kContinue}},
      {"03 tavern", {InPort, kContinue + "tap Page_Port/Views/Port_Main/Tavern\nframes 20\n"}},
      {"04 clinic", {InPort, kContinue + "tap Page_Port/Views/Port_Main/Clinic\nframes 20\n"}},
      {"05 shipyard", {InPort, kContinue + "tap Page_Port/Views/Port_Main/Shipyard\nframes 20\n"}},
      {"06 crew", {InPort, kContinue + "tap Page_Port/PageLeft/Tab_Crew\nframes 10\n"}},
      {"07 sailor sheet",
       {InPort, kContinue + "tap Page_Port/PageLeft/Tab_Crew\nframes 10\ntap Page_Port/Views/Port_Crew/Sheets\nframes 5\n"
                            "tap Page_Port/Views/Port_Crew/Sailors/Content/Cell1/Card\nframes 20\nexpect Popup_SailorInfo\n"}},
      {"08 chapter page", {InPort, kContinue + kQuay + "expect Page_Chapter\n"}},
      {"09 sail clear", {AtSea(e_WeatherType::Clean), kContinue + "expect Page_Sail\n"}},
      {"10 sail storm", {AtSea(e_WeatherType::Storm), kContinue + "expect Page_Sail\n"}},
      {"11 event log", {AtSea(e_WeatherType::Clean), kContinue + "tap Page_Sail/PageRight/EventButton\nframes 20\nexpect Popup_Event/Card/Event_Log\n"}},
      {"12 dice", {AtSea(e_WeatherType::Clean), ScriptUpTo("voyage_event.txt", "voyage_dice_choice.png")}},
      {"13 duel", {AtSea(e_WeatherType::Clean, 4), ScriptUpTo("voyage_duel.txt", "voyage_duel_fight.png")}},
      {"14 search", {AtSea(e_WeatherType::Clean), ScriptUpTo("voyage_event.txt", "voyage_search_cards.png")}},
      {"15 day end", {AtSea(e_WeatherType::Clean), DayEnd()}},
      {"16 voyage end", {OnTheLastDay(), VoyageEnd()}},
  };
  return screens;
}

// One game in this process, as main starts it, headless but drawing every changed frame.
class Game {
 public:
  explicit Game(const Screen& screen) : Game(screen.prepare, screen.way) {}
  Game(const Preparation& prepare, const std::string& way) {
    home_ = std::filesystem::temp_directory_path() / ("tidebook-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    ::setenv("TIDEBOOK_HOME", home_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (prepare) {
      // A first run writes the story; the screen is then reached from a fresh start on it.
      Boot("frames 1\n");
      for (int frame = 0; frame < 600 && !CoverLoaded(); ++frame) app_->StepFrame();
      DataController& game = *GameManager::I()->DataController();
      prepare(game);
      game.Save();
      ShutDown();
    }
    Boot(way);
    while (!runner_->finished()) app_->StepFrame();
    // Whatever the last tap set moving comes to rest.
    for (int i = 0; i < 120; ++i) app_->StepFrame();
  }
  ~Game() {
    ShutDown();
    std::filesystem::remove_all(home_);
  }
  Application& app() { return *app_; }
  bool failed() const { return runner_->failed(); }
  const std::string& failure() const { return runner_->failure(); }

 private:
  static bool CoverLoaded() {
    return UIManager::ExistInstance() && UIManager::I()->root_ui && UIManager::I()->root_ui->book_cover->loading_complete;
  }
  void Boot(const std::string& script) {
    // The interface scripts' seed: dice and cards fall as they do in the scripts' screenshots.
    GameUtility::SetSeed(7);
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
  }
  void ShutDown() {
    runner_.reset();
    app_.reset();
    ResetManagersForNewGame();
  }

  std::filesystem::path home_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<ScriptRunner> runner_;
};

// A frame of a screen at rest: the loop finds nothing changed and draws nothing.
void BM_ScreenStillFrame(benchmark::State& state, const Screen& screen) {
  Game game(screen);
  if (game.failed()) state.SkipWithError(("the way to the screen failed: " + game.failure()).c_str());
  const std::uint64_t presented = game.app().frames_presented();
  for (auto _ : state) game.app().StepFrame();
  state.counters["presented"] = static_cast<double>(game.app().frames_presented() - presented);
}

// The same screen drawn whole once every frame, as after a change anywhere on it. A screen that
// moves by itself (the ship on the sail page) has been drawn by the loop already.
void BM_ScreenDrawnFrame(benchmark::State& state, const Screen& screen) {
  Game game(screen);
  if (game.failed()) state.SkipWithError(("the way to the screen failed: " + game.failure()).c_str());
  for (auto _ : state) {
    const std::uint64_t presented = game.app().frames_presented();
    game.app().StepFrame();
    if (game.app().frames_presented() != presented) continue;
    game.app().RenderFrame();
    SDL_RenderPresent(game.app().renderer().native());
  }
}

// A frame of a page turn to the port's crew tab: each iteration turns a page and plays it out;
// "per_frame" is the CPU time of one presented frame of it.
void BM_PageTurnFrame(benchmark::State& state) {
  Game game(Screens().at("02 port"));
  if (game.failed()) state.SkipWithError("the way to the port failed");
  const std::uint64_t presented = game.app().frames_presented();
  for (auto _ : state) {
    state.PauseTiming();
    UIManager::I()->Show_Paper(true, eUI_Paper::Page_Port);
    state.ResumeTiming();
    for (int frame = 0; frame < 50; ++frame) game.app().StepFrame();
  }
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(game.app().frames_presented() - presented),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PageTurnFrame)->Unit(benchmark::kMillisecond);

// A second of the port held still at 60 frames a second: what idling costs the processor (a
// window also sleeps between them). The ship's cat comes out on the quay now and then and the
// frames it moves in are drawn: "presented" counts them, and a short run spreads one walk of it
// over fewer seconds than a long one.
void BM_IdleSecond(benchmark::State& state) {
  Game game(Screens().at("02 port"));
  if (game.failed()) state.SkipWithError("the way to the port failed");
  const std::uint64_t presented = game.app().frames_presented();
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) game.app().StepFrame();
  }
  state.counters["presented"] = static_cast<double>(game.app().frames_presented() - presented);
}
BENCHMARK(BM_IdleSecond)->Unit(benchmark::kMillisecond);

const bool registered = [] {
  for (const auto& [name, screen] : Screens()) {
    benchmark::RegisterBenchmark(("BM_ScreenStillFrame/" + name).c_str(), BM_ScreenStillFrame, screen)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_ScreenDrawnFrame/" + name).c_str(), BM_ScreenDrawnFrame, screen)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace tidebook
