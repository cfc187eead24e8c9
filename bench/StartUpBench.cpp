#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tidebook {
namespace {

// Starts the program and returns the seconds until it says it presented a frame (on its error
// output) after saying `after`, if given; negative if it never did. The program is then stopped.
double SecondsToFirstFrame(const std::vector<std::string>& command, const std::string& after = "") {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -1.0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char*> arguments;
  for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
  arguments.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  double seconds = -1.0;
  std::string seen;
  char buffer[4096];
  while (spawned && seconds < 0.0) {
    const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
    if (got <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(got));
    const std::size_t waited = after.empty() ? 0 : seen.find(after);
    if (waited != std::string::npos && seen.find("frame presented", waited) != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  ::close(pipe_ends[0]);
  if (spawned) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return seconds;
}

// A window needs a display: without one, both programs use SDL's dummy window.
void UseSomeDisplay() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("TIDEBOOK_LOG", "info", 1);
}

void Report(benchmark::State& state, const std::vector<std::string>& command, bool fresh_home,
            const std::string& after = "") {
  UseSomeDisplay();
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("tidebook-start-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  ::setenv("TIDEBOOK_HOME", home.c_str(), 1);
  if (!fresh_home && SecondsToFirstFrame(command, after) < 0.0) state.SkipWithError("the program never presented a frame");
  for (auto _ : state) {
    if (fresh_home) std::filesystem::remove_all(home);
    const double seconds = SecondsToFirstFrame(command, after);
    if (seconds < 0.0) {
      state.SkipWithError("the program never presented a frame");
      break;
    }
    state.SetIterationTime(seconds);
  }
  std::filesystem::remove_all(home);
}

// The floor: the smallest SDL program that opens a window and presents one frame.
void BM_StartMinimalWindow(benchmark::State& state) { Report(state, {TIDEBOOK_MINIMAL_WINDOW_BINARY}, true); }
BENCHMARK(BM_StartMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

const std::string kCoverUp = "the cover is up";

// The game from its start to the cover drawn, with an empty app folder (nothing cached yet) and
// on a second start (the sounds and tables already there).
void BM_StartToCoverFrame_First(benchmark::State& state) { Report(state, {TIDEBOOK_GAME_BINARY}, true, kCoverUp); }
BENCHMARK(BM_StartToCoverFrame_First)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_StartToCoverFrame_Second(benchmark::State& state) { Report(state, {TIDEBOOK_GAME_BINARY}, false, kCoverUp); }
BENCHMARK(BM_StartToCoverFrame_Second)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tidebook
