// What the first frames of a battle cost once its loader has ended, as a player sees them: the
// device is open from the start, so the loader hands it the pages, and each frame is simulated,
// drawn and shown, the rasteriser's part included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Runs.h"
#include "battle/Content.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"
#include "support/battle/ShippedContent.h"
#include "support/client/Battles.h"

namespace client {
namespace {

using Clock = std::chrono::steady_clock;

// Two seconds from the loader's end.
constexpr int kFrames = 120;
constexpr int kRuns = 5;
constexpr double kGoalWorstMs = 50;
constexpr double kLongestLoadSeconds = 60;

// One display frame as the game's loop runs it; its length in milliseconds.
double RunFrame(engine::Director& director) {
  const auto start = Clock::now();
  director.Step(test::Driver::kFrameSeconds);
  director.DrawFrame();
  director.GetRenderer().GetDevice().Present();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool HasStarted() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene && scene->IsStarted();
}

void FirstFramesAfterLoader(benchmark::State& state) {
  for ([[maybe_unused]] const auto run : state) {
    state.PauseTiming();
    test::Game game;
    engine::Director& director = game.GetDirector();
    director.GetRenderer().GetDevice().Open();
    game.GetApp().constants = test::ShippedContent().tables().common.GetConstants();
    g_MC->RunScene(screen::Battle{test::ReplayParams(4, "zuanshi3", "zuanshi5")});
    for (double waited = 0; !HasStarted() && waited < kLongestLoadSeconds;
         waited += test::Driver::kFrameSeconds) {
      RunFrame(director);
    }
    state.ResumeTiming();
    double worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) worst = std::max(worst, RunFrame(director));
    state.SetIterationTime(worst / 1000);
  }
  state.counters["goal worst ms"] = kGoalWorstMs;
}
// Each run's time is its worst frame.
BENCHMARK(FirstFramesAfterLoader)
    ->Iterations(1)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
