// What a battle's frames cost once its loader has ended, as a player sees them: the device is open
// from the start, so the loader hands it the pages, and each frame is simulated, drawn and shown,
// the rasteriser's part included. A page that is first drawn in the fight, by a skill, an effect or
// a face that comes late, shows here as a frame that takes too long.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Frames.h"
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
#include "support/client/ResultCatcher.h"

namespace client {
namespace {

using bench::kGoalWorstMs;
using bench::kSmoothMs;
using bench::RunFrame;

// Two seconds from the loader's end.
constexpr int kFirstFrames = 120;
constexpr int kRuns = 5;
constexpr int kWholeBattleRuns = 3;
constexpr double kLongestLoadSeconds = 60;
constexpr double kLongestBattleSeconds = 1800;
// The whole battle runs this many times as fast, each display frame a few of the game's, so that a
// run ends in a minute; a page first drawn costs the same at any speed.
constexpr double kWholeBattleSpeed = 4;

bool HasStarted() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene && scene->IsStarted();
}

// A 2v2 replay of two shipped opponents, their heroes, units and skills all in it.
const battle::LoadingParams& TwoAgainstTwo() {
  static const battle::LoadingParams replay = test::ReplayParams(4, "zuanshi3", "zuanshi5");
  return replay;
}

// A client with its device open that has entered the battle and run its loader to the end.
class LoadedBattle {
 public:
  LoadedBattle() : catcher_(game_) {
    engine::Director& director = game_.GetDirector();
    director.GetRenderer().GetDevice().Open();
    game_.GetApp().constants = test::ShippedContent().tables().common.GetConstants();
    g_MC->RunScene(screen::Battle{TwoAgainstTwo()});
    for (double waited = 0; !HasStarted() && waited < kLongestLoadSeconds;
         waited += test::Driver::kFrameSeconds) {
      RunFrame(director);
    }
  }

  engine::Director& GetDirector() { return game_.GetDirector(); }
  bool IsOver() const { return catcher_.count > 0; }
  // What the device has been handed so far, in megabytes.
  double GetTextureMegabytes() {
    return static_cast<double>(GetDirector().GetRenderer().GetDevice().GetTextureBytes()) / 1e6;
  }

 private:
  test::Game game_;
  test::ResultCatcher catcher_;
};

void FirstFramesAfterLoader(benchmark::State& state) {
  for ([[maybe_unused]] const auto run : state) {
    state.PauseTiming();
    LoadedBattle battle;
    state.ResumeTiming();
    double worst = 0;
    for (int frame = 0; frame < kFirstFrames; ++frame) {
      worst = std::max(worst, RunFrame(battle.GetDirector()));
    }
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

void WholeBattle(benchmark::State& state) {
  for ([[maybe_unused]] const auto run : state) {
    state.PauseTiming();
    LoadedBattle battle;
    const double loadedMegabytes = battle.GetTextureMegabytes();
    engine::Director& director = battle.GetDirector();
    director.SetTimeScale(kWholeBattleSpeed);
    state.ResumeTiming();
    double worst = 0;
    int frames = 0;
    int stalls = 0;
    int stutters = 0;
    const double mostFrames =
        kLongestBattleSeconds / kWholeBattleSpeed / test::Driver::kFrameSeconds;
    for (; !battle.IsOver() && frames < mostFrames; ++frames) {
      const double length = RunFrame(director);
      worst = std::max(worst, length);
      stalls += length > kGoalWorstMs;
      stutters += length > kSmoothMs;
    }
    state.SetIterationTime(worst / 1000);
    state.counters["frames"] = frames;
    state.counters["over 50 ms"] = stalls;
    state.counters["over 20 ms"] = stutters;
    // Pages that the loader did not hand over, in megabytes as the device holds them.
    state.counters["MB of pages in the fight"] = battle.GetTextureMegabytes() - loadedMegabytes;
  }
  state.counters["goal worst ms"] = kGoalWorstMs;
  state.counters["goal over 50 ms"] = 0;
}
// Each run's time is its worst frame.
BENCHMARK(WholeBattle)
    ->Iterations(1)
    ->Apply(bench::OverRuns<kWholeBattleRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
