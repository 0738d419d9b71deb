// Walks to the final target: a monster to the King, a unit back to its tile.
#pragma once

#include "battle/state/WalkingState.h"

namespace battle {

class MoveState final : public WalkingState {
 public:
  explicit MoveState(Actor& actor) : WalkingState(actor, qz::StateType::Move) {}

  void OnEnter() override;
  void Update(double dt) override;
  void UpdateLogic() override;
};

}  // namespace battle
