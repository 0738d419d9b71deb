/*
 * Follows the fight position of its group, engages any live target on the way, and changes to Move
 * when there is no such position.
 */
#include "battle/state/PatrolState.h"

#include "battle/actor/Actor.h"

namespace battle {
namespace {

constexpr double kCloseEnough = 10;  // pixels, on each axis

}  // namespace

void PatrolState::OnEnter() {
  DropLeg();
  if (const auto fightPos = GetFightPos()) HeadFor(*fightPos, actor().GetPosition());
}

void PatrolState::UpdateLogic() {
  const auto fightPos = GetFightPos();
  if (!fightPos) return ChangeToState(qz::StateType::Move);
  // Measured from the last goal, not from the actor, so a fight that shifts by (8, 10) keeps the
  // current leg, while (8, 12) starts a new one.
  HeadFor(*fightPos, lastPatrolPos_);
  EngageOrFindEnemy();
}

void PatrolState::HeadFor(qz::Point fightPos, qz::Point from) {
  const qz::Point way = fightPos - from;
  if (std::abs(way.x) <= kCloseEnough && std::abs(way.y) <= kCloseEnough) return;
  lastPatrolPos_ = fightPos;
  StartLeg(fightPos);
}

}  // namespace battle
