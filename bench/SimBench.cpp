#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/ResourceFiles.h"
#include "rules/sim/SimulationViolation.h"
#include "rules/sim/StorySimulator.h"
#include "tables/TableChecker.h"

namespace tidebook {
namespace {

using SaveChecks = StorySimulator::SaveChecks;

constexpr double kDaysPerSecondGoal = 10'000;
// Each core added to a run should add at least this much of one core's rate.
constexpr double kScalingPerAddedCore = 0.8;

int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

struct Played {
  std::int64_t days = 0;
  double seconds = 0;      // wall time
  double cpu_seconds = 0;  // processor time of every thread

  double DaysPerSecond() const { return seconds > 0 ? static_cast<double>(days) / seconds : 0.0; }
};

// Whole stories on the shipped tables, every invariant checked after every operation, the
// saves in memory: sixteen stories of three voyages for each of the jobs threads.
bool Play(benchmark::State& state, bool to_disk, SaveChecks checks, int jobs, std::uint64_t seed, Played& played) {
  StorySimulator::Options options;
  options.stories = 16 * jobs;
  options.voyages = 3;
  options.seed = seed;
  options.to_disk = to_disk;
  options.check_saves = checks;
  options.jobs = jobs;
  const std::clock_t cpu_before = std::clock();
  try {
    StorySimulator simulator(options);
    const SimulationSummary summary = simulator.Run();
    played.days += summary.days();
    played.seconds += summary.elapsed_seconds();
  } catch (const SimulationViolation& violation) {
    state.SkipWithError(violation.what());
    return false;
  }
  played.cpu_seconds += static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  return true;
}

// A fresh app data folder for the saves of one benchmark, removed after it.
class SimHome {
 public:
  explicit SimHome(benchmark::State& state) {
    home_ = (std::filesystem::temp_directory_path() / "tidebook-simbench-XXXXXX").string();
    if (!mkdtemp(home_.data())) {
      state.SkipWithError("no temporary folder");
      home_.clear();
      return;
    }
    setenv("TIDEBOOK_HOME", home_.c_str(), 1);
  }
  ~SimHome() {
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }
  bool Ready() const { return !home_.empty(); }

 private:
  std::string home_;
};

bool TablesLoaded(benchmark::State& state) {
  static const bool loaded = TableChecker(ResourceFiles::Root() / "data" / "CsvTable" / "CSVOutput").Run().Clean();
  if (!loaded) state.SkipWithError("the shipped tables have problems");
  return loaded;
}

void Report(benchmark::State& state, const Played& played, int jobs) {
  state.counters["days_per_second"] = played.DaysPerSecond();
  state.counters["cpu_us_per_day"] = played.days > 0 ? played.cpu_seconds * 1e6 / static_cast<double>(played.days) : 0.0;
  state.counters["jobs"] = jobs;
}

// Stories played one after the other on one thread, as many as the benchmark asks for.
void PlayOnOneThread(benchmark::State& state, bool to_disk, SaveChecks checks) {
  SimHome home(state);
  if (!home.Ready() || !TablesLoaded(state)) return;
  Played played;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    if (!Play(state, to_disk, checks, 1, seed++, played)) return;
  }
  Report(state, played, 1);
}

// Simulated days per second of wall time on one thread; the argument is the save-check rate:
// 0 every operation, 1 each day (the default, goal 10,000 days a second), 2 each voyage,
// 3 never, which is the floor: the play and the invariants alone.
void BM_SimulatedDaysInMemory(benchmark::State& state) {
  const auto checks = static_cast<SaveChecks>(state.range(0));
  PlayOnOneThread(state, false, checks);
  if (checks == SaveChecks::Day) state.counters["goal_days_per_second"] = kDaysPerSecondGoal;
}

void BM_SimulatedDaysSavingToDisk(benchmark::State& state) { PlayOnOneThread(state, true, SaveChecks::Day); }

// The same on every core, each thread with sixteen stories of its own, against the floor
// measured in the same benchmark: one thread playing sixteen stories of the same seeds.
// speedup is the ratio of the two rates; speedup_floor what 0.8 of a core per added core gives.
void BM_SimulatedDaysInMemoryOnEveryCore(benchmark::State& state) {
  SimHome home(state);
  if (!home.Ready() || !TablesLoaded(state)) return;
  const auto checks = static_cast<SaveChecks>(state.range(0));
  const int jobs = Cores();
  Played one_thread;
  Played every_core;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const bool floor_played = Play(state, false, checks, 1, seed, one_thread);
    state.ResumeTiming();
    if (!floor_played || !Play(state, false, checks, jobs, seed++, every_core)) return;
  }
  Report(state, every_core, jobs);
  state.counters["one_thread_days_per_second"] = one_thread.DaysPerSecond();
  const double speedup = one_thread.DaysPerSecond() > 0 ? every_core.DaysPerSecond() / one_thread.DaysPerSecond() : 0.0;
  state.counters["speedup"] = speedup;
  state.counters["speedup_floor"] = 1.0 + kScalingPerAddedCore * (jobs - 1);
}

BENCHMARK(BM_SimulatedDaysInMemory)->ArgName("checks")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatedDaysSavingToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatedDaysInMemoryOnEveryCore)
    ->ArgName("checks")
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tidebook
