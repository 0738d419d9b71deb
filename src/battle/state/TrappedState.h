// Held in place, doing nothing, until its last trap is released.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class TrappedState final : public StateBase {
 public:
  explicit TrappedState(Actor& actor) : StateBase(actor, qz::StateType::Trapped) {}

  void OnEnter() override { StandOnTile(); }
  void OnExit() override;
  void Update(double dt) override;
};

}  // namespace battle
