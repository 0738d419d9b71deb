/*
 * Runs a cycle of decision and cast. Each logic turn picks a skill, checks whether that skill
 * needs a target, and starts an attack whose callback clears bIsAttacking_ and so opens the next
 * turn. A missing target is asked for through StateBase, and the derived states decide what to do
 * when it is out of range or nobody is left.
 */
#include "battle/state/AttackingState.h"

#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/core/FightState.h"
#include "battle/skill/SkillBase.h"

namespace battle {

void AttackingState::JoinFight(qz::Point fightPos) {
  bIsAttacking_ = false;
  GetFight().StartFighting(actor().GetRealGroupType(), fightPos);
}

void AttackingState::UpdateLogic() {
  if (bIsAttacking_) return;
  actor().SelectPriorSkill();
  const SkillBase* skill = actor().GetCurSkill();
  // Without any skill it still follows its target, and leaves when there is none.
  const bool needsEnemy = !skill || skill->GetSkillPosType() == qz::SkillPosType::Enemy;
  if (needsEnemy) {
    if (SecureEnemy() && skill) Attack();
  } else if (CastsAlone() || actor().GetEnemy()) {
    Attack();
  } else {
    OnNoEnemyLeft();
  }
}

bool AttackingState::SecureEnemy() {
  if (IsFindingEnemy()) return false;
  const Actor* enemy = GetLiveEnemy();
  if (actor().IsInAttackRange(enemy)) return true;
  if (enemy) {
    OnOutOfRange();
  } else {
    FindEnemy();
  }
  return false;
}

void AttackingState::Attack() {
  if (const Actor* enemy = actor().GetEnemy()) actor().FaceTowards(enemy->GetPosition());
  // Set before the call, so that a callback that runs at once, inside Attack, still leaves the
  // flag cleared.
  bIsAttacking_ = true;
  actor().UpdateAttackParam();
  actor().Attack([this] { bIsAttacking_ = false; });
}

void AttackingState::OnEnemyFound(Actor* enemy) {
  if (enemy) {
    actor().SetEnemy(enemy);
  } else {
    OnNoEnemyLeft();
  }
}

void AttackingState::Hash(StateHasher& hasher) const {
  StateBase::Hash(hasher);
  hasher.Add(bIsAttacking_);
}

}  // namespace battle
