// A King or tower attacks what is in its range.
#pragma once

#include "battle/state/AttackingState.h"

namespace battle {

class BuildingAttackState final : public AttackingState {
 public:
  explicit BuildingAttackState(Actor& actor)
      : AttackingState(actor, qz::StateType::BuildingAttack) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  void OnOutOfRange() override { OnNoEnemyLeft(); }
  void OnNoEnemyLeft() override { DropEnemyAndChangeTo(qz::StateType::BuildingIdle); }
  bool CastsAlone() const override { return false; }
};

}  // namespace battle
