// What the simulation costs: a whole battle, and one frame of a brawl as it grows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "rules/Log.h"
#include "sim/Matches.h"
#include "support/battle/Arena.h"
#include "support/battle/ShippedContent.h"

namespace {

// Of the whole process: the program, its libraries and all the tables too.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Two opponents of the highest tier, who build the most and last the longest.
void WholeDuel(benchmark::State& state) {
  qz::SetLogLevel(qz::LogLevel::Warning);
  const battle::Content& content = test::ShippedContent();
  const battle::AIFileData left = test::ShippedAIFile("zuanshi1");
  const battle::AIFileData right = test::ShippedAIFile("zuanshi2");
  double gameSeconds = 0;
  for (auto _ : state) gameSeconds += sim::PlayDuel(content, left, right).gameSeconds;
  state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(WholeDuel)->Unit(benchmark::kMillisecond);

// Two ranks of fighters too tough to fall, half of them with ranged attacks.
void LineUp(test::Arena& arena, int actors) {
  constexpr int kPerColumn = 20;
  constexpr double kSpacing = 30;
  for (int i = 0; i < actors / 2; ++i) {
    const test::Fighter fighter{.hp = 1e9,
                                .skills = {i % 2 == 0 ? test::row::kMelee : test::row::kRanged}};
    const double depth = i / kPerColumn * kSpacing;
    const double y = 500 + i % kPerColumn * kSpacing;
    arena.AddSoldier({900 - depth, y}, fighter);
    arena.AddMonster({1100 + depth, y}, fighter);
  }
}

constexpr int kBrawlFrames = 30 * qz::GameFramesPerSecond;

// Half a minute from the first sight of the enemy: closing in, crowding and fighting.
void Brawl(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::Arena arena;
    arena->SetObserver(nullptr);
    LineUp(arena, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    arena.RunFrames(kBrawlFrames);
  }
  state.counters["frame"] = benchmark::Counter(
      kBrawlFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Brawl)->Arg(40)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

// Seconds per frame of `brawls` brawls of that many actors, the lining up left out.
double SecondsPerFrame(int actors, int brawls) {
  std::chrono::steady_clock::duration spent{};
  for (int i = 0; i < brawls; ++i) {
    test::Arena arena;
    arena->SetObserver(nullptr);
    LineUp(arena, actors);
    const auto start = std::chrono::steady_clock::now();
    arena.RunFrames(kBrawlFrames);
    spent += std::chrono::steady_clock::now() - start;
  }
  return std::chrono::duration<double>(spent).count() / (brawls * kBrawlFrames);
}

// How much dearer a frame of 1,000 actors is than one of 100, measured in turns so that both sizes
// see the same machine: the least, the median and the most of several rounds, beside the goal.
void TenTimesTheActors(benchmark::State& state) {
  constexpr int kRounds = 9;
  constexpr double kGoal = 11;
  std::vector<double> ratios;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const double few = SecondsPerFrame(100, 10);
      const double many = SecondsPerFrame(1000, 1);
      ratios.push_back(many / few);
    }
  }
  std::ranges::sort(ratios);
  state.counters["ratio_min"] = ratios.front();
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["ratio_max"] = ratios.back();
  state.counters["goal_at_most"] = kGoal;
}
BENCHMARK(TenTimesTheActors)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
