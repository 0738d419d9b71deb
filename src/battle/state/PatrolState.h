// Gathers where its group fights, looking for an enemy on the way.
#pragma once

#include "battle/state/WalkingState.h"

namespace battle {

class PatrolState final : public WalkingState {
 public:
  explicit PatrolState(Actor& actor) : WalkingState(actor, qz::StateType::Patrol) {}

  void OnEnter() override;
  void UpdateLogic() override;

 private:
  // Unless that is close to `from`.
  void HeadFor(qz::Point fightPos, qz::Point from);

  qz::Point lastPatrolPos_;
};

}  // namespace battle
