/*
 * Walks a single leg and turns Idle when it ends; it looks for enemies only while its world is
 * fighting.
 */
#include "battle/state/MoveState.h"

#include "battle/actor/Actor.h"
#include "battle/core/FightState.h"

namespace battle {

void MoveState::OnEnter() { StartLeg(actor().GetFinalTargetPos()); }

void MoveState::Update(double dt) {
  WalkingState::Update(dt);
  if (!HasLeg()) ChangeToState(qz::StateType::Idle);
}

void MoveState::UpdateLogic() {
  if (GetFight().IsStartFighting()) EngageOrFindEnemy();
}

}  // namespace battle
