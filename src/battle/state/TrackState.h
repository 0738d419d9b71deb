// Chases the enemy that it saw from its post.
#pragma once

#include "battle/state/WalkingState.h"

namespace battle {

class TrackState final : public WalkingState {
 public:
  explicit TrackState(Actor& actor) : WalkingState(actor, qz::StateType::Track) {}

  void OnEnter() override;
  void UpdateLogic() override;
};

}  // namespace battle
