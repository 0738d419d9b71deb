// What the simulation costs: a whole battle, and one frame of a brawl as it grows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

// Half a minute from the first sight of the enemy: closing in, crowding and fighting.
void Brawl(benchmark::State& state) {
  constexpr int kFrames = 30 * qz::GameFramesPerSecond;
  for (auto _ : state) {
    state.PauseTiming();
    test::Arena arena;
    arena->SetObserver(nullptr);
    LineUp(arena, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    arena.RunFrames(kFrames);
  }
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Brawl)->Arg(40)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
