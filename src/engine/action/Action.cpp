/*
 * Holds the recipe of an action, which copies share and never change; each Start makes a new
 * Motion, so runs do not share that object.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/action/Motion.h"

namespace engine {
namespace {

class Idle final : public Motion {
  void Seek(Playback&, double, bool) override {}
};

}  // namespace

Action::Action() = default;

// A negative duration counts as 0.
Action::Action(double seconds, Starter starter)
    : duration_(std::max(0.0, seconds)),
      starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Motion> Action::Start() const {
  if (starter_) return (*starter_)();
  return std::make_unique<Idle>();
}

}  // namespace engine
