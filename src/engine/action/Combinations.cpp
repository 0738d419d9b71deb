// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include <algorithm>
#include <limits>

#include "engine/action/Motion.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// The duration of actions that never finish by themselves; no elapsed time reaches it.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Plays `count` steps one after another, going round the list as often as that takes.
class SeriesMotion final : public Motion {
 public:
  SeriesMotion(Actions steps, std::size_t count) : steps_(std::move(steps)), count_(count) {}

  // Ends every step whose time is up, then seeks the one that is due. With steps of 0.2 and 0.3
  // seconds, a first call at 0.25 ends the first step and seeks the second to 0.05. An ended step
  // is not reopened when easing turns the time back.
  void Seek(Playback& playback, double seconds, bool last) override {
    // A callback in one step may stop the run, and the steps after it must then not play. An empty
    // list has a count of 0, so the remainder below never divides by zero.
    while (done_ < count_ && !playback.stopped) {
      const Action& step = (*steps_)[done_ % steps_->size()];
      const double duration = step.GetDuration();
      // Started only when its turn comes and dropped at its end, so each round of a repeat plays a
      // fresh Motion.
      if (!current_) current_ = step.Start();
      // The final step stays open to the end, so that an easing can overshoot it.
      const bool isFinal = done_ + 1 == count_;
      if (!last && (isFinal || !HasReached(seconds - stepStart_, duration))) {
        current_->Seek(playback, seconds - stepStart_, false);
        return;
      }
      current_->Seek(playback, duration, true);
      current_.reset();
      // Adds the step's nominal length, not the time of the frame that ended it, so the surplus
      // goes to the next step and repeats do not drift.
      stepStart_ += duration;
      ++done_;
    }
  }

 private:
  Actions steps_;
  std::size_t count_;
  std::size_t done_ = 0;
  double stepStart_ = 0;
  std::unique_ptr<Motion> current_;
};

// Starts all its parts together and drops each one as it ends.
class ParallelMotion final : public Motion {
 public:
  ParallelMotion(const std::vector<Action>& parts, double duration) : duration_(duration) {
    for (const Action& part : parts) parts_.push_back({part.Start(), part.GetDuration()});
  }

  void Seek(Playback& playback, double seconds, bool last) override {
    for (auto& [motion, duration] : parts_) {
      if (!motion || playback.stopped) continue;
      // A part shorter than the whole ends on its own; one as long as the whole waits for the
      // final call, so that easing can overshoot it. With parts of 0.2 and 0.5 seconds, a call at
      // 0.3 ends the first at 0.2 and seeks the second to 0.3.
      const bool ends = last || (duration < duration_ && HasReached(seconds, duration));
      motion->Seek(playback, ends ? duration : seconds, ends);
      // An empty pointer marks a finished part, which keeps it from getting a second final call.
      if (ends) motion.reset();
    }
  }

 private:
  struct Strand {
    std::unique_ptr<Motion> motion;
    double duration;
  };

  double duration_;
  std::vector<Strand> parts_;
};

// Plays an action on a changed clock.
class WarpedMotion final : public Motion {
 public:
  WarpedMotion(const Action& action, std::function<double(double)> warp)
      : motion_(action.Start()), duration_(action.GetDuration()), warp_(std::move(warp)) {}

  void Seek(Playback& playback, double seconds, bool last) override {
    // The final call skips the warp and lands on the exact end, whatever the curve returns there.
    motion_->Seek(playback, last ? duration_ : warp_(seconds), last);
  }

 private:
  std::unique_ptr<Motion> motion_;
  double duration_;
  std::function<double(double)> warp_;
};

// Plays an action that takes no time once a frame.
class EachFrameMotion final : public Motion {
 public:
  explicit EachFrameMotion(Action action) : action_(std::move(action)) {}

  // A new run each time, sent straight to its final call, the one in which steps without duration
  // act.
  void Seek(Playback& playback, double, bool) override { action_.Start()->Seek(playback, 0, true); }

 private:
  Action action_;
};

// The list is shared by all runs of the action and stays constant; progress through it lives in
// each SeriesMotion.
Action Series(std::vector<Action> steps, std::size_t count, double duration) {
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
  return {duration, [=] { return std::make_unique<SeriesMotion>(shared, count); }};
}

Action Warp(const Action& action, double duration, const std::function<double(double)>& warp) {
  return {duration, [=] { return std::make_unique<WarpedMotion>(action, warp); }};
}

}  // namespace

Action Sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.GetDuration();
  const std::size_t count = steps.size();
  return Series(std::move(steps), count, duration);
}

Action Parallel(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.GetDuration());
  return {duration, [parts = std::move(parts), duration] {
            return std::make_unique<ParallelMotion>(parts, duration);
          }};
}

Action Repeat(Action action, int times) {
  if (times <= 0) return {};
  const double duration = action.GetDuration() * times;
  return Series({std::move(action)}, times, duration);
}

Action Forever(Action action) {
  // In an endless series, a step without duration would be due again at once, and the loop in
  // SeriesMotion would not return.
  if (action.GetDuration() == 0) {
    return {kEndless, [action] { return std::make_unique<EachFrameMotion>(action); }};
  }
  return Series({std::move(action)}, std::numeric_limits<std::size_t>::max(), kEndless);
}

Action Ease(Action action, Easing easing) {
  const double duration = action.GetDuration();
  // There is no share of time to ease here: zero would be a division by zero, and an endless
  // action has no end to measure against.
  if (duration == 0 || duration == kEndless) return action;
  // Under In(2) with a duration of 2, 0.5 seconds is a share of 0.25, which becomes 0.0625 and so
  // 0.125 seconds. Only the input is clamped; the result may leave the duration, as the Back
  // curves need.
  return Warp(action, duration, [duration, easing = std::move(easing)](double seconds) {
    return duration * easing(std::clamp(seconds / duration, 0.0, 1.0));
  });
}

// A factor of 2 turns 1 second into 0.5, and at 0.25 the inner action stands at 0.5. With a factor
// of zero or less the inner clock never moves forward, so the action is endless.
Action Speed(const Action& action, double factor) {
  return Warp(action, factor > 0 ? action.GetDuration() / factor : kEndless,
              [factor](double seconds) { return seconds * factor; });
}

}  // namespace engine
