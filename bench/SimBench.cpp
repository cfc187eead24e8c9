#include <benchmark/benchmark.h>
#include <stdlib.h>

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

int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Whole stories on the shipped tables, every invariant checked after every operation:
// simulated days per second of wall time, with `jobs` threads playing sixteen stories each.
void PlayStories(benchmark::State& state, bool to_disk, SaveChecks checks, int jobs) {
  static const bool loaded = TableChecker(ResourceFiles::Root() / "data" / "CsvTable" / "CSVOutput").Run().Clean();
  if (!loaded) {
    state.SkipWithError("the shipped tables have problems");
    return;
  }
  std::string home = (std::filesystem::temp_directory_path() / "tidebook-simbench-XXXXXX").string();
  if (!mkdtemp(home.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("TIDEBOOK_HOME", home.c_str(), 1);
  std::int64_t days = 0;
  double seconds = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    StorySimulator::Options options;
    options.stories = 16 * jobs;
    options.voyages = 3;
    options.seed = seed++;
    options.to_disk = to_disk;
    options.check_saves = checks;
    options.jobs = jobs;
    try {
      StorySimulator simulator(options);
      const SimulationSummary summary = simulator.Run();
      days += summary.days();
      seconds += summary.elapsed_seconds();
    } catch (const SimulationViolation& violation) {
      state.SkipWithError(violation.what());
      break;
    }
  }
  state.counters["days_per_second"] = seconds > 0 ? static_cast<double>(days) / seconds : 0.0;
  state.counters["jobs"] = jobs;
  std::filesystem::remove_all(home);
}

void BM_SimulatedDaysSavingToDisk(benchmark::State& state) { PlayStories(state, true, SaveChecks::Day, 1); }
void BM_SimulatedDaysInMemory(benchmark::State& state) {
  PlayStories(state, false, static_cast<SaveChecks>(state.range(0)), 1);
}
void BM_SimulatedDaysInMemoryOnEveryCore(benchmark::State& state) {
  PlayStories(state, false, static_cast<SaveChecks>(state.range(0)), Cores());
}

// The argument is the save-check rate: 0 every operation, 1 each day, 2 each voyage, 3 never.
BENCHMARK(BM_SimulatedDaysSavingToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatedDaysInMemory)->ArgName("checks")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatedDaysInMemoryOnEveryCore)->ArgName("checks")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tidebook
