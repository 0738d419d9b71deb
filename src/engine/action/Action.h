// A description of a change over time. It is a value: copy it, keep it, run it on many nodes.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Motion;

class Action {
 public:
  using Starter = std::function<std::unique_ptr<Motion>()>;

  // Does nothing and takes no time.
  Action();
  Action(double seconds, Starter starter);

  // Infinite for an action that never ends.
  double GetDuration() const { return duration_; }
  // The state of one run.
  std::unique_ptr<Motion> Start() const;

 private:
  double duration_ = 0;
  std::shared_ptr<const Starter> starter_;
};

}  // namespace engine
