/*
 * Each logic turn takes the first choice that applies: chase a live target, join the group's
 * fight, walk to the final position, or ask for an enemy. While a search is pending, it stays.
 */
#include "battle/state/IdleState.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"

namespace battle {

void IdleState::OnEnter() {
  bIsInFinalPos_ = actor().GetPosition() == actor().GetFinalTargetPos();
  StandOnTile();
}

void IdleState::OnExit() {
  StateBase::OnExit();
  actor().ReleaseTile();
}

void IdleState::UpdateLogic() {
  if (IsFindingEnemy()) return;
  // In a mission, units hold their posts until they see an enemy themselves.
  const bool joinsFights = actor().GetBattle().room.roomType != qz::RoomType::Mission;
  if (GetLiveEnemy()) {
    ChangeToState(qz::StateType::Track);
  } else if (joinsFights && GetFightPos()) {
    ChangeToState(qz::StateType::Patrol);
  } else if (!bIsInFinalPos_) {
    ChangeToState(qz::StateType::Move);
  } else {
    FindEnemy();
  }
}

void IdleState::OnEnemyFound(Actor* enemy) {
  // An empty answer keeps the old target, where the base version would clear it.
  if (enemy) actor().SetEnemy(enemy);
}

}  // namespace battle
