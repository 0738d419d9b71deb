// What a lesson battle's or the menu's frames cost while the guide's hand points, and what of that
// is the hand's: a new player follows the guide to the step, and then the frames are run in pairs,
// one with the pointer's layer running and one with it held still, so that both see the same
// screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "Frames.h"
#include "Runs.h"
#include "client/guide/GuideArea.h"
#include "client/guide/GuideConfig.h"
#include "client/guide/GuideManager.h"
#include "client/guide/layers/GuideLayer.h"
#include "support/client/Battles.h"
#include "support/client/OnlineGame.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

using bench::kGoalWorstMs;
using bench::kSmoothMs;
using bench::RunFrame;
using Clock = std::chrono::steady_clock;

// Two seconds of pointing, each frame once with the pointer and once without.
constexpr int kFramePairs = 120;
constexpr int kRuns = 5;
// What the pointer may take of a frame at the middle.
constexpr double kGoalPointerMs = 1;

// One look over the screen for its words, as the hand takes before it is laid.
double TimeWalk(const engine::Node& root) {
  const auto start = Clock::now();
  benchmark::DoNotOptimize(qz::GetWordsOn(root));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + static_cast<long>(values.size() / 2));
  return values[values.size() / 2];
}

// The steps of the group that runs, and the one of them that is current.
std::pair<std::vector<GuideStep>, size_t> CurrentSteps() {
  return {guide_config(*g_Guide->GetCurGuideGroup())->steps,
          static_cast<size_t>(g_Guide->GetCurGuideIdx()) - 1};
}

// The first lesson's step that points at a soldier's slot in the bar.
bool AtSoldierSlot() {
  const auto [steps, index] = CurrentSteps();
  return index < steps.size() && steps[index].target.nodeName == "SoldierBtn_4";
}

// The second of the pair of steps that point at an offer of the tech menu, when the tip that the
// first tap opened stands beside the offer.
bool AtOpenTechTip() {
  const auto [steps, index] = CurrentSteps();
  return index > 0 && index < steps.size() && steps[index].target.nodeName == "bg" &&
         steps[index - 1].target.nodeName == "bg";
}

// Where a new player starts from: the screen on which the guide is followed.
using Start = void (*)(test::OnlineGame& game, test::Pupil& pupil);

// A lesson battle, entered as its mission is.
template <int kMission>
void Lesson(test::OnlineGame& game, test::Pupil& /*pupil*/) {
  game.Join();
  test::StartGuideBattle(game, kMission);
}

// The first start of a new player, whom the guide leads through the menu to the first lesson.
void MenuTour(test::OnlineGame& game, test::Pupil& pupil) {
  game.LogIn();
  pupil.Enrol("Ann", "Button_new");
}

// Any step that points.
bool Anywhere() { return true; }

// A new player followed to a step at which the hand shows.
class Pointing {
 public:
  Pointing(Start start, bool (*isThere)())
      : game_(world_, world_.server.CreateAccount("ann"), test::TutorialSettings()),
        pupil_(game_, {}) {
    game_.GetDirector().GetRenderer().GetDevice().Open();
    start(game_, pupil_);
    reached_ = pupil_.FollowUntil([&] {
      const auto* pointer = game_.FindByType<GuideLayer>();
      return pointer && !pointer->IsDone() && isThere();
    });
    game_.Advance(1);
  }

  engine::Director& GetDirector() { return game_.GetDirector(); }
  // Nothing when the guide never pointed there.
  GuideLayer* GetPointer() { return reached_ ? game_.FindByType<GuideLayer>() : nullptr; }

 private:
  test::World world_;
  test::OnlineGame game_;
  test::Pupil pupil_;
  bool reached_ = false;
};

void FramesWhilePointing(benchmark::State& state, Start start, bool (*isThere)()) {
  for ([[maybe_unused]] const auto run : state) {
    state.PauseTiming();
    Pointing lesson(start, isThere);
    GuideLayer* pointer = lesson.GetPointer();
    if (!pointer) {
      state.SkipWithError("the guide never pointed there");
      return;
    }
    // The follower does not draw: the first frame drawn hands the device the screen's pages.
    RunFrame(lesson.GetDirector());
    state.ResumeTiming();
    std::vector<double> with;
    std::vector<double> without;
    std::vector<double> walks;
    for (int pair = 0; pair < kFramePairs; ++pair) {
      pointer->SetFrozen(false);
      with.push_back(RunFrame(lesson.GetDirector()));
      pointer->SetFrozen(true);
      without.push_back(RunFrame(lesson.GetDirector()));
      walks.push_back(TimeWalk(*pointer->GetRoot()));
    }
    pointer->SetFrozen(false);
    state.SetIterationTime(Median(with) / 1000);
    state.counters["worst ms"] = std::ranges::max(with);
    state.counters["worst ms without pointer"] = std::ranges::max(without);
    state.counters["median ms without pointer"] = Median(without);
    // The walk for the words of the screen pointed into, the most of what laying the hand costs.
    state.counters["words walk median ms"] = Median(walks);
    state.counters["pointer's median ms"] = Median(with) - Median(without);
    state.counters["over 20 ms"] =
        static_cast<double>(std::ranges::count_if(with, [](double ms) { return ms > kSmoothMs; }));
  }
  state.counters["goal worst ms"] = kGoalWorstMs;
  state.counters["goal pointer's ms"] = kGoalPointerMs;
}

void SoldierSlotStep(benchmark::State& state) {
  FramesWhilePointing(state, Lesson<101>, AtSoldierSlot);
}
void TechMenuStep(benchmark::State& state) {
  FramesWhilePointing(state, Lesson<102>, AtOpenTechTip);
}
void MenuTourStep(benchmark::State& state) { FramesWhilePointing(state, MenuTour, Anywhere); }

// Each run's time is its median frame with the pointer.
BENCHMARK(SoldierSlotStep)
    ->Iterations(1)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TechMenuStep)
    ->Iterations(1)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MenuTourStep)
    ->Iterations(1)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
