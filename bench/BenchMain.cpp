#include <benchmark/benchmark.h>

// The one entry point of tidebook-bench; every bench/*.cpp only registers benchmarks.
BENCHMARK_MAIN();
