#include <benchmark/benchmark.h>

// The one main of tidebook-bench; every other file here only registers benchmarks.
BENCHMARK_MAIN();
