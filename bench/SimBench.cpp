#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/ResourceFiles.h"
#include "rules/sim/SimulationViolation.h"
#include "rules/sim/StorySimulator.h"
#include "tables/TableChecker.h"

namespace tidebook {
namespace {

// Whole stories on the shipped tables: simulated days per second, every operation saving the
// story to the disk (an atomic, synced write) or to memory.
void PlayStories(benchmark::State& state, bool to_disk) {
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
  std::uint64_t seed = 1;
  for (auto _ : state) {
    StorySimulator::Options options;
    options.stories = 1;
    options.voyages = 3;
    options.seed = seed++;
    options.to_disk = to_disk;
    try {
      StorySimulator simulator(options);
      days += simulator.Run().days();
    } catch (const SimulationViolation& violation) {
      state.SkipWithError(violation.what());
      break;
    }
  }
  state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(home);
}

void BM_SimulatedDaysSavingToDisk(benchmark::State& state) { PlayStories(state, true); }
void BM_SimulatedDaysSavingToMemory(benchmark::State& state) { PlayStories(state, false); }

BENCHMARK(BM_SimulatedDaysSavingToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedDaysSavingToMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidebook
