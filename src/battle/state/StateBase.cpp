/*
 * Gives the states their shared steps: changing state, finding the fight of the actor's world, and
 * getting a target. A search is a request to the actor manager, and its answer returns through
 * OnEnemyFound, which a state may override. bFindingEnemy_ keeps it to one request at a time.
 */
#include "battle/state/StateBase.h"

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/state/StateManager.h"

namespace battle {

void StateBase::ChangeToState(qz::StateType type) { actor_.GetStateManager().ChangeState(type); }

FightState& StateBase::GetFight() const {
  return actor_.GetBattle().fighting[actor_.GetWorldType()];
}

std::optional<qz::Point> StateBase::GetFightPos() const {
  return GetFight().GetFightPos(actor_.GetRealGroupType());
}

Actor* StateBase::GetLiveEnemy() const {
  Actor* enemy = actor_.GetEnemy();
  return enemy && !enemy->IsDead() ? enemy : nullptr;
}

void StateBase::FindEnemy() {
  if (bFindingEnemy_) return;
  bFindingEnemy_ = true;
  const auto answer = [this](Actor* enemy) {
    // Cleared first, as OnEnemyFound could not start another search otherwise.
    bFindingEnemy_ = false;
    OnEnemyFound(enemy);
  };
  actor_.GetManager().AddFindEnemyReq(actor_.GetGroupType(),
                                      {.cb = answer, .actorId = actor_.GetTag()});
}

void StateBase::OnEnemyFound(Actor* enemy) { actor_.SetEnemy(enemy); }

void StateBase::Engage(const Actor& enemy) {
  // Range alone is not enough: the actor's position must also pass the occupancy check, or it goes
  // to look for a spot.
  const bool canAttack = actor_.IsInAttackRange(&enemy) &&
                         actor_.GetBattle().occupancy.CheckPos(actor_.GetPosition(), actor_);
  ChangeToState(canAttack ? qz::StateType::Attack : qz::StateType::MoveToHole);
}

void StateBase::EngageOrFindEnemy() {
  if (bFindingEnemy_) return;
  if (const Actor* enemy = GetLiveEnemy()) {
    Engage(*enemy);
  } else {
    FindEnemy();
  }
}

void StateBase::DropEnemyAndChangeTo(qz::StateType type) {
  // The target goes before the change, because the next state's OnEnter may already read it.
  actor_.SetEnemy(nullptr);
  ChangeToState(type);
}

void StateBase::StandOnTile() {
  actor_.PlayAnimation(Clip::kStand);
  actor_.TakeTile(actor_.GetPosition());
}

void StateBase::Hash(StateHasher& hasher) const { hasher.Add(eType_, bFindingEnemy_); }

}  // namespace battle
