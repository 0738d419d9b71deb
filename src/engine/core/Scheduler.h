// Timers on a clock that its owner advances. A callback may start or cancel any timer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Token.h"

namespace engine {

class Scheduler {
 public:
  // Calls once, in the first step that ends `seconds` or more from now (0: in the next step).
  Token After(double seconds, std::function<void()> callback);
  // Calls every `seconds`, at most once a step.
  Token Every(double seconds, std::function<void()> callback);
  // Calls in every step, with its length.
  Token EveryFrame(std::function<void(double seconds)> callback);

  void Advance(double seconds);
  void CancelAll();

 private:
  struct Timer;
  Token Start(Timer timer);

  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
