// The actions running on one node. Any of them may start or stop actions as it steps.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Motion.h"

namespace engine {

class ActionRunner {
 public:
  void Start(Node& node, const Action& action, int tag);
  // Without a tag these concern all actions.
  void Stop(std::optional<int> tag = std::nullopt);
  bool IsRunning(std::optional<int> tag = std::nullopt) const;
  void Advance(double seconds);

 private:
  struct Run {
    Playback playback;
    std::unique_ptr<Motion> motion;
    double duration;
    int tag;
    double elapsed = 0;
    bool finishing = false;
  };

  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace engine
