// What a display frame of a crowded 2v2 wave costs: simulation, views, interface and filling the
// batches. The graphics device stays closed, so that a software rasteriser's time is not counted;
// the second benchmark counts it too, for a machine without a graphics card, with the device open
// from the start so that the loader hands it the pages as in the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "Runs.h"
#include "battle/actor/ActorManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

// Eight seconds of the fight.
constexpr int kFrames = 480;
// Runs of each, for their least, middle and most.
constexpr int kRuns = 5;
// What a display frame may take: the game's own part, and the whole with the rasteriser's.
constexpr double kGoalWorstCpuMs = 2;
constexpr double kGoalFramesPerSecond = 60;
constexpr double kGoalWorstFrameMs = 20;

using Clock = std::chrono::steady_clock;

// The processor time that this thread has had. On a busy machine a frame may wait for a processor
// for longer than it takes; this counts only what the frame itself cost.
struct ThreadClock {
  static std::chrono::nanoseconds now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
  }
};

// The lengths of a run's frames, in milliseconds.
class FrameTimes {
 public:
  template <class Duration>
  void Add(Duration length) {
    milliseconds_.push_back(std::chrono::duration<double, std::milli>(length).count());
  }
  // 1 is the longest.
  double Percentile(double share) {
    if (milliseconds_.empty()) return 0;
    std::ranges::sort(milliseconds_);
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(milliseconds_.size() - 1));
    return milliseconds_[index];
  }

 private:
  std::vector<double> milliseconds_;
};

// The fight was stepped to without drawing, while the game draws every frame from the battle's
// start: one frame drawn first does what the earlier frames would have done once (texts laid into
// glyphs, pages handed to the device). What the first frames after the loader cost is measured
// apart, in the first battle frames' benchmark.
void DrawAsBefore(Director& director) {
  if (director.GetRenderer().GetDevice().IsOpen()) {
    director.CaptureScreen();
  } else {
    director.DrawFrame();
  }
}

void CrowdedFight(benchmark::State& state) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  test::SkipToFight(game, static_cast<int>(state.range()));
  std::size_t actors = 0;
  for (const auto world : qz::kWorlds) actors += qz::gdMng->ActorMng(world).GetAllActors().size();

  Director& director = game.GetDirector();
  DrawAsBefore(director);
  int mostDrawCalls = 0;
  FrameTimes times;
  FrameTimes cpuTimes;
  for ([[maybe_unused]] const auto frame : state) {
    const auto start = Clock::now();
    const auto cpuStart = ThreadClock::now();
    director.Step(test::Driver::kFrameSeconds);
    director.DrawFrame();
    cpuTimes.Add(ThreadClock::now() - cpuStart);
    times.Add(Clock::now() - start);
    mostDrawCalls = std::max(mostDrawCalls, director.GetRenderer().GetStats().drawCalls);
  }
  state.counters["actors"] = static_cast<double>(actors);
  state.counters["most draw calls"] = mostDrawCalls;
  state.counters["95th ms"] = cpuTimes.Percentile(0.95);
  state.counters["worst ms"] = cpuTimes.Percentile(1);
  state.counters["goal worst ms"] = kGoalWorstCpuMs;
  state.counters["worst ms waited for"] = times.Percentile(1);
}
BENCHMARK(CrowdedFight)
    ->ArgName("wave")
    ->DenseRange(4, 8, 2)
    ->Iterations(kFrames)
    ->Apply(bench::OverRuns<kRuns>)
    ->Unit(benchmark::kMillisecond);

// Each frame is drawn to a picture and read back, which waits for the rasteriser to finish.
void CrowdedFightRasterised(benchmark::State& state) {
  test::Game game;
  // As in the game, the loader hands the battle's pages to the device before the fight.
  game.GetDirector().GetRenderer().GetDevice().Open();
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  test::SkipToFight(game, static_cast<int>(state.range()));
  Director& director = game.GetDirector();
  DrawAsBefore(director);
  FrameTimes times;
  for ([[maybe_unused]] const auto frame : state) {
    const auto start = Clock::now();
    director.Step(test::Driver::kFrameSeconds);
    benchmark::DoNotOptimize(director.CaptureScreen());
    times.Add(Clock::now() - start);
  }
  state.counters["frames a second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goal frames a second"] = kGoalFramesPerSecond;
  state.counters["worst ms"] = times.Percentile(1);
  state.counters["goal worst ms"] = kGoalWorstFrameMs;
}
BENCHMARK(CrowdedFightRasterised)
    ->ArgName("wave")
    ->Arg(8)
    ->Iterations(kFrames / 4)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
