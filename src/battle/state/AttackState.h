// A unit or monster attacks from a tile of its own, and follows a target that moves away.
#pragma once

#include "battle/state/AttackingState.h"

namespace battle {

class AttackState final : public AttackingState {
 public:
  explicit AttackState(Actor& actor) : AttackingState(actor, qz::StateType::Attack) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  void OnOutOfRange() override { ChangeToState(qz::StateType::MoveToHole); }
  void OnNoEnemyLeft() override { DropEnemyAndChangeTo(qz::StateType::Patrol); }
  bool CastsAlone() const override { return true; }
};

}  // namespace battle
