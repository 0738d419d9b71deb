/*
 * Entering joins a fight at the enemy's position, or the actor's own without one, and takes a
 * tile; leaving gives up both and exits the current skill.
 */
#include "battle/state/AttackState.h"

#include "battle/actor/Actor.h"
#include "battle/core/FightState.h"
#include "battle/skill/SkillBase.h"

namespace battle {

void AttackState::OnEnter() {
  const Actor* enemy = actor().GetEnemy();
  JoinFight(enemy ? enemy->GetPosition() : actor().GetPosition());
  StandOnTile();
}

void AttackState::OnExit() {
  StateBase::OnExit();
  actor().ReleaseTile();
  GetFight().StopFighting();
  if (SkillBase* skill = actor().GetCurSkill()) skill->OnExit();
}

}  // namespace battle
