#include <benchmark/benchmark.h>

#include <filesystem>

#include "tables/TableChecker.h"

namespace tidebook {
namespace {

// tables check on the shipped set, files read from disk each time as the command does. Designers
// run it on every save of a spreadsheet, so it has to stay well under a second.
void BM_CheckShippedTableSet(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data" / "CsvTable" / "CSVOutput";
  const TableChecker checker(folder);
  std::size_t problems = 0;
  for (auto _ : state) {
    TableChecker::Report report = checker.Run();
    problems = report.problems.size();
    benchmark::DoNotOptimize(report);
  }
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckShippedTableSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidebook
