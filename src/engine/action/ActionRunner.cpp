/*
 * Steps the runs of a node by the frame's time until each is stopped or reaches its duration. Stop
 * only marks runs, and Advance erases them after its loop, so callbacks can start and stop runs in
 * the middle of a step.
 */
#include "engine/action/ActionRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void ActionRunner::Start(Node& node, const Action& action, int tag) {
  runs_.push_back(std::make_unique<Run>(Run{{node}, action.Start(), action.GetDuration(), tag}));
}

void ActionRunner::Stop(std::optional<int> tag) {
  for (const auto& run : runs_) {
    if (!tag || run->tag == tag) run->playback.stopped = true;
  }
}

bool ActionRunner::IsRunning(std::optional<int> tag) const {
  return std::ranges::any_of(runs_, [tag](const auto& run) {
    return !run->playback.stopped && !run->finishing && (!tag || run->tag == tag);
  });
}

void ActionRunner::Advance(double seconds) {
  // By index, as callbacks append; what they append waits for the next frame.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    // Stays valid when a callback's Start makes the vector grow, as the vector holds pointers.
    Run& run = *runs_[i];
    if (run.playback.stopped) continue;
    run.elapsed += seconds;
    // Set before the step, so a callback in the final step already finds this run not running.
    run.finishing = HasReached(run.elapsed, run.duration);
    run.motion->Seek(run.playback, std::min(run.elapsed, run.duration), run.finishing);
  }
  std::erase_if(runs_, [](const auto& run) { return run->playback.stopped || run->finishing; });
}

}  // namespace engine
