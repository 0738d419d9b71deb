/*
 * Keeps timers in a list that Advance walks, calling those that are due. Cancelling only marks a
 * timer as over, and Advance removes it at the end of a step, so the list never shrinks while
 * callbacks run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

struct Scheduler::Timer {
  std::function<void(double)> callback;
  double interval = 0;
  bool repeats = false;
  double elapsed = 0;
  bool over = false;
};

Token Scheduler::After(double seconds, std::function<void()> callback) {
  return Start({[callback = std::move(callback)](double) { callback(); }, seconds});
}

Token Scheduler::Every(double seconds, std::function<void()> callback) {
  return Start({[callback = std::move(callback)](double) { callback(); }, seconds, true});
}

Token Scheduler::EveryFrame(std::function<void(double)> callback) {
  // An interval of 0 is reached in every step.
  return Start({std::move(callback), 0, true});
}

Token Scheduler::Start(Timer timer) {
  timers_.push_back(std::make_shared<Timer>(std::move(timer)));
  // The weak pointer lets a token outlive its timer, and cancelling then does nothing.
  return Token([weak = std::weak_ptr(timers_.back())] {
    if (const auto started = weak.lock()) started->over = true;
  });
}

void Scheduler::Advance(double seconds) {
  // By index, as callbacks append; what they append waits for the next step.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    timer.elapsed += seconds;
    if (timer.over || !HasReached(timer.elapsed, timer.interval)) continue;
    // Keeps the surplus, but at most one interval: for 0.1 s, a step of 0.35 s leaves 0.1 and not
    // 0.25, so a long step leaves no growing backlog.
    timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
    timer.over = !timer.repeats;
    timer.callback(seconds);
  }
  // What a finished callback holds may cancel other timers as it goes, so it goes last.
  std::vector<std::shared_ptr<Timer>> finished;
  for (auto& timer : timers_) {
    if (timer->over) finished.push_back(std::move(timer));
  }
  // Moving a timer out left a null pointer behind.
  std::erase(timers_, nullptr);
}

void Scheduler::CancelAll() {
  for (const auto& timer : timers_) timer->over = true;
}

}  // namespace engine
