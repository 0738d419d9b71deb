/*
 * Asks for a free spot, walks there and then attacks. The answer to the request arrives through a
 * callback, and until then bFindingHole_ holds back every decision. bStartMove_ tells whether a
 * spot was accepted, so a finished leg means arrival only while it is set.
 */
#include "battle/state/MoveToHoleState.h"

#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"

namespace battle {

void MoveToHoleState::OnEnter() {
  bStartMove_ = false;
  DropLeg();
  FindHole();
}

void MoveToHoleState::OnExit() {
  StateBase::OnExit();
  actor().ReleaseTile();
  // The base clears only the search for an enemy, so this flag needs its own reset, or the next
  // OnEnter could not ask.
  bFindingHole_ = false;
}

void MoveToHoleState::ForgetSearches() {
  WalkingState::ForgetSearches();
  bFindingHole_ = false;
}

void MoveToHoleState::Update(double dt) {
  if (bStartMove_) WalkingState::Update(dt);
}

void MoveToHoleState::UpdateLogic() {
  if (bFindingHole_) return;
  if (!GetLiveEnemy()) {
    DropEnemyAndChangeTo(qz::StateType::Patrol);
  } else if (!bStartMove_) {
    FindHole();
  } else if (!HasLeg()) {
    ChangeToState(qz::StateType::Attack);
  }
}

void MoveToHoleState::FindHole() {
  if (bFindingHole_) return;
  bFindingHole_ = true;
  const Actor* enemy = actor().GetEnemy();
  actor().GetManager().AddFindHoleReq(
      actor().GetGroupType(), {.cb = [this](std::optional<qz::Point> hole) { OnHoleFound(hole); },
                               .tag = actor().GetTag(),
                               .eTag = enemy ? std::optional(enemy->GetTag()) : std::nullopt});
}

void MoveToHoleState::OnHoleFound(std::optional<qz::Point> hole) {
  bFindingHole_ = false;
  // With no spot free, bStartMove_ is left unset, so a later logic turn asks again.
  if (!hole) return FindEnemy();

  // The target is crowded: it sets off all the same, but asks whether another is nearer.
  const Actor* enemy = actor().GetEnemy();
  const bool reaches = enemy && actor().IsInAttackRangeForPos(*hole, enemy->GetPosition(),
                                                              enemy->GetContentSize().width);
  if (!reaches) FindEnemy();
  StartLeg(*hole);
  actor().TakeTile(*hole);
  bStartMove_ = true;
}

void MoveToHoleState::OnEnemyFound(Actor* enemy) {
  // Another target makes the chosen spot useless, so UpdateLogic will ask for a new one. The same
  // target lets the walk go on.
  if (enemy == actor().GetEnemy()) return;
  actor().SetEnemy(enemy);
  bStartMove_ = false;
}

}  // namespace battle
