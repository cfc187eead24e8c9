#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace tidebook {
namespace {

// The environment this process started with, taken before any benchmark runs: the screen
// benchmarks set SDL's dummy drivers in this process, and a child must not inherit them.
std::vector<std::string> CopyEnvironment() {
  std::vector<std::string> copy;
  for (char** entry = environ; entry && *entry; ++entry) copy.emplace_back(*entry);
  return copy;
}
const std::vector<std::string> kStartingEnvironment = CopyEnvironment();

std::string StartingValue(const std::string& name) {
  const std::string prefix = name + "=";
  for (const std::string& entry : kStartingEnvironment) {
    if (entry.rfind(prefix, 0) == 0) return entry.substr(prefix.size());
  }
  return {};
}

// The starting environment with these variables set (replacing any starting value).
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> child;
  for (const std::string& entry : kStartingEnvironment) {
    const std::string name = entry.substr(0, entry.find('='));
    if (!overrides.contains(name)) child.push_back(entry);
  }
  for (const auto& [name, value] : overrides) child.push_back(name + "=" + value);
  return child;
}

// Starts the program and returns the seconds until it says it presented a frame (on its error
// output) after saying `after`, if given; negative if it never did. The program is then stopped.
double SecondsToFirstFrame(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           const std::string& after = "") {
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
  std::vector<char*> variables;
  for (const std::string& entry : environment) variables.push_back(const_cast<char*>(entry.c_str()));
  variables.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data()) == 0;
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

// What both programs run with: a window needs a display, and without one both use SDL's dummy
// window; nobody listens, so sound goes to the dummy device. Drivers named by the caller stay.
std::map<std::string, std::string> StartOverrides(const std::filesystem::path& home) {
  std::map<std::string, std::string> overrides{{"TIDEBOOK_LOG", "info"}, {"TIDEBOOK_HOME", home.string()}};
  if (StartingValue("SDL_AUDIODRIVER").empty()) overrides["SDL_AUDIODRIVER"] = "dummy";
  const bool display = !StartingValue("DISPLAY").empty() || !StartingValue("WAYLAND_DISPLAY").empty();
  if (!display && StartingValue("SDL_VIDEODRIVER").empty()) overrides["SDL_VIDEODRIVER"] = "dummy";
  return overrides;
}

void Report(benchmark::State& state, const std::vector<std::string>& command, bool fresh_home,
            const std::string& after = "") {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("tidebook-start-" + std::to_string(::getpid()));
  const std::vector<std::string> environment = ChildEnvironment(StartOverrides(home));
  std::filesystem::remove_all(home);
  if (!fresh_home && SecondsToFirstFrame(command, environment, after) < 0.0) {
    state.SkipWithError("the program never presented a frame");
  }
  for (auto _ : state) {
    if (fresh_home) std::filesystem::remove_all(home);
    const double seconds = SecondsToFirstFrame(command, environment, after);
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
