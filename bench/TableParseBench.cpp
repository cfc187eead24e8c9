#include <benchmark/benchmark.h>

#include <string>

#include "tables/l_Cargo.h"

namespace tidebook {
namespace {

// A table as large as the biggest shipped ones (event nodes), with every cell kind in it:
// fractions to round, comma markers to replace, and a column the class does not read.
std::string GeneratedCargoTable(int rows) {
  std::string text = "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice,Desc\r\n";
  for (int id = 1; id <= rows; ++id) {
    text += std::to_string(id) + "," + std::to_string(10400 + id % 30) + "," + std::to_string(10400 + id % 30) +
            ",Icon_Cargo{comma}" + std::to_string(id % 12) + "," + std::to_string(id % 500) +
            ".5,note for designers{comma} not read by the game\r\n";
  }
  return text;
}

void BM_ParseCargoTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string text = GeneratedCargoTable(rows);
  for (auto _ : state) {
    l_Cargo::LoadFromCSV(text);
    benchmark::DoNotOptimize(l_Cargo::Rows().data());
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetLabel("rows/s as items, MB/s as bytes");
}

BENCHMARK(BM_ParseCargoTable)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidebook
