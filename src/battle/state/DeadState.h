// Lies for a while, fades, and is marked for removal.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class DeadState final : public StateBase {
 public:
  explicit DeadState(Actor& actor) : StateBase(actor, qz::StateType::Dead) {}

  void OnEnter() override;
  void OnExit() override {}
  void Update(double dt) override;
  void Hash(StateHasher& hasher) const override;

 private:
  double fStartTime_ = 0;  // seconds since its death
};

}  // namespace battle
