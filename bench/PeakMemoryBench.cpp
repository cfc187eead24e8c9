#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "frame/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/IngameSceneManager.h"
#include "rules/DataController.h"
#include "tests/support/CrewedStory.h"
#include "tests/support/ManagerReset.h"
#include "ui/book/BookCover.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/UIManager.h"

extern char** environ;

namespace tidebook {
namespace {

// The environment the bench was started in, before any benchmark changed its own (the screen
// benchmarks ask for SDL's dummy window).
const std::vector<std::string> kStartEnvironment = [] {
  std::vector<std::string> copy;
  for (char** entry = environ; entry && *entry; ++entry) copy.emplace_back(*entry);
  return copy;
}();

std::vector<std::string> ChildEnvironment(const std::filesystem::path& home) {
  std::vector<std::string> environment;
  bool display = false;
  for (const std::string& entry : kStartEnvironment) {
    if (entry.starts_with("TIDEBOOK_HOME=") || entry.starts_with("SDL_AUDIODRIVER=")) continue;
    display = display || entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=");
    environment.push_back(entry);
  }
  environment.push_back("TIDEBOOK_HOME=" + home.string());
  // No sound card is needed, but the mixer is opened and fed as with one.
  environment.push_back("SDL_AUDIODRIVER=dummy");
  // A window needs a display: without one, both programs use SDL's dummy window.
  if (!display) environment.push_back("SDL_VIDEODRIVER=dummy");
  return environment;
}

// Runs the program to its end and returns its peak resident memory in bytes (its maximum
// resident set), or a negative number when it could not run or failed.
double PeakResidentBytes(const std::vector<std::string>& command, const std::filesystem::path& home) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> arguments;
  for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
  arguments.push_back(nullptr);
  std::vector<std::string> environment = ChildEnvironment(home);
  std::vector<char*> variables;
  for (std::string& entry : environment) variables.push_back(entry.data());
  variables.push_back(nullptr);
  pid_t child = 0;
  const bool spawned =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return -1.0;
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return -1.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // Linux counts kilobytes
}

class ScratchHome {
 public:
  ScratchHome()
      : path_(std::filesystem::temp_directory_path() / ("tidebook-memory-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchHome() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file) << text;
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

// Saves in home a story past its tutorial, in port with a full crew, made by the game's own
// operations in this process (headless), as the screen benchmarks make theirs.
bool SaveStoryInPort(const std::filesystem::path& home) {
  ::setenv("TIDEBOOK_HOME", home.c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ApplicationOptions options;
  options.headless = true;
  options.fixed_delta = 1.0 / 60.0;
  ResetManagersForNewGame();
  bool saved = false;
  {
    Application app(options);
    RegisterGameScenes(app.world().scenes());
    IngameSceneManager::SetInterfaceBuilder([] { UIManager::I()->Initialize_Ingame(); });
    app.world().scenes().LoadAsync("Main");
    auto cover_loaded = [] {
      return UIManager::ExistInstance() && UIManager::I()->root_ui && UIManager::I()->root_ui->book_cover->loading_complete;
    };
    for (int frame = 0; frame < 600 && !cover_loaded(); ++frame) app.StepFrame();
    if (cover_loaded()) {
      DataController& game = *GameManager::I()->DataController();
      CrewedStoryInPort(game, eLanguage::English);
      game.Save();
      saved = true;
    }
  }
  ResetManagersForNewGame();
  return saved;
}

// From the cover to the saved story's port, then held there. A still window sleeps between
// frames, so the way is timed in seconds; the cover ignores a touch until the tables are in,
// which on a busy machine takes longer than on a quiet one.
const char* const kIdleInPort =
    "wait 2\ntap BookCover\nwait 1.5\ntap Page_Main/PageRight/Continue\nwait 2\n"
    "expect Page_Port/Views/Port_Main/Tavern\nwait 3\n";

void ReportPeak(benchmark::State& state, double total_bytes, int runs) {
  state.counters["peak_MB"] = runs > 0 ? total_bytes / runs / (1024.0 * 1024.0) : 0.0;
}

// Each of the benchmark's runs of command, reported as their mean peak; a failed run says why.
void MeasurePeaks(benchmark::State& state, const std::vector<std::string>& command, const ScratchHome& home,
                  const char* failure) {
  double total = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const double peak = PeakResidentBytes(command, home.path());
    if (peak < 0.0) {
      state.SkipWithError(failure);
      break;
    }
    total += peak;
    ++runs;
  }
  ReportPeak(state, total, runs);
}

// The floor: the smallest SDL program that opens a window and presents one frame.
void BM_PeakMemoryMinimalWindow(benchmark::State& state) {
  ScratchHome home;
  MeasurePeaks(state, {TIDEBOOK_MINIMAL_WINDOW_BINARY}, home, "the minimal window program failed");
}
BENCHMARK(BM_PeakMemoryMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game started on a saved story, taken to its port and left there a few seconds: the
// peak of the whole run. One start in the window first fills the sound cache, so each
// measured run is a player's usual later start.
void BM_PeakMemoryIdleInPort(benchmark::State& state) {
  ScratchHome home;
  const std::string idle = home.Write("idle-in-port.txt", kIdleInPort);
  const std::vector<std::string> in_port = {TIDEBOOK_GAME_BINARY, "--script", idle};
  if (!SaveStoryInPort(home.path()) || PeakResidentBytes(in_port, home.path()) < 0.0) {
    state.SkipWithError("the way to the port failed");
    return;
  }
  MeasurePeaks(state, in_port, home, "the way to the port failed");
}
BENCHMARK(BM_PeakMemoryIdleInPort)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tidebook
