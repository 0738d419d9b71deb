/*
 * A live target out of range is no reason to wait: it asks again, and the answer replaces it.
 */
#include "battle/state/BuildingIdleState.h"

#include "battle/actor/Actor.h"

namespace battle {

void BuildingIdleState::UpdateLogic() {
  if (IsFindingEnemy()) return;
  if (actor().IsInAttackRange(GetLiveEnemy())) {
    ChangeToState(qz::StateType::BuildingAttack);
  } else {
    FindEnemy();
  }
}

}  // namespace battle
