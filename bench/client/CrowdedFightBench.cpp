// What a display frame of a crowded 2v2 wave costs: simulation, views, interface and filling the
// batches. The graphics device stays closed, so that a software rasteriser's time is not counted;
// the second benchmark counts it too, for a machine without a graphics card.
#include <benchmark/benchmark.h>

#include "battle/actor/ActorManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

// Eight seconds of the fight.
constexpr int kFrames = 480;

void CrowdedFight(benchmark::State& state) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  test::SkipToFight(game, static_cast<int>(state.range()));
  std::size_t actors = 0;
  for (const auto world : qz::kWorlds) actors += qz::gdMng->ActorMng(world).GetAllActors().size();

  Director& director = game.GetDirector();
  int mostDrawCalls = 0;
  for ([[maybe_unused]] const auto frame : state) {
    director.Step(test::Driver::kFrameSeconds);
    director.DrawFrame();
    mostDrawCalls = std::max(mostDrawCalls, director.GetRenderer().GetStats().drawCalls);
  }
  state.counters["actors"] = static_cast<double>(actors);
  state.counters["most draw calls"] = mostDrawCalls;
}
BENCHMARK(CrowdedFight)
    ->ArgName("wave")
    ->DenseRange(4, 8, 2)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// Each frame is drawn to a picture and read back, which waits for the rasteriser to finish.
void CrowdedFightRasterised(benchmark::State& state) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  test::SkipToFight(game, static_cast<int>(state.range()));
  Director& director = game.GetDirector();
  for ([[maybe_unused]] const auto frame : state) {
    director.Step(test::Driver::kFrameSeconds);
    benchmark::DoNotOptimize(director.CaptureScreen());
  }
  state.counters["frames a second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CrowdedFightRasterised)
    ->ArgName("wave")
    ->Arg(8)
    ->Iterations(kFrames / 4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
