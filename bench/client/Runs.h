// A benchmark run several times and reported as the least, the middle and the most of its runs, so
// that a figure taken on a busy machine shows its spread beside the goal.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

inline double Least(const std::vector<double>& values) { return std::ranges::min(values); }
inline double Most(const std::vector<double>& values) { return std::ranges::max(values); }

// For Apply: BENCHMARK(Name)->Apply(OverRuns<5>).
template <int kRuns>
void OverRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(kRuns)
      ->ComputeStatistics("min", Least)
      ->ComputeStatistics("max", Most)
      ->ReportAggregatesOnly();
}

}  // namespace bench
