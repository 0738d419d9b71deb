/*
 * Goes back to Idle once the actor has no knock-back position left.
 */
#include "battle/state/BeHitBackState.h"

#include "battle/actor/Actor.h"

namespace battle {

void BeHitBackState::Update(double /*dt*/) {
  if (!actor().GetHitBackPos()) ChangeToState(qz::StateType::Idle);
}

}  // namespace battle
