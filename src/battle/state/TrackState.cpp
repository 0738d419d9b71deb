/*
 * Renews its leg towards the target in each logic turn while it sees it, and engages once in
 * range.
 */
#include "battle/state/TrackState.h"

#include "battle/actor/Actor.h"

namespace battle {

void TrackState::OnEnter() {
  DropLeg();
  if (const Actor* enemy = actor().GetEnemy()) StartLeg(enemy->GetPosition());
}

void TrackState::UpdateLogic() {
  const Actor* enemy = GetLiveEnemy();
  if (!enemy) {
    DropEnemyAndChangeTo(qz::StateType::Patrol);
  } else if (actor().IsInAttackRange(enemy)) {
    Engage(*enemy);
  } else if (!HasLeg()) {
    // It reached the place where it last saw the target, which is still out of range.
    ChangeToState(qz::StateType::Patrol);
  } else if (actor().IsInViewRange(*enemy)) {
    StartLeg(enemy->GetPosition());
  }
}

}  // namespace battle
