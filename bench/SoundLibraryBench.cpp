#include <benchmark/benchmark.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLibrary.h"

namespace tidebook {
namespace {

// Every clip the game ships, rendered as at start: the budget is well under a second.
void BM_RenderShippedSounds(benchmark::State& state) {
  for (auto _ : state) {
    SoundLibrary library =
        SoundLibrary::FromManifest(SoundLibrary::DefaultManifestPath(), AudioDevice::kSampleRate);
    benchmark::DoNotOptimize(library.Find("Sound/BGM/Port_Harbour"));
  }
}
BENCHMARK(BM_RenderShippedSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tidebook
