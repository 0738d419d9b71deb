/*
 * Applies the time step's share of a rate: 5 percent of a maximum of 2000 over 0.1 seconds gives
 * 10 points.
 */
#include "battle/buff/HpVaryBuff.h"

#include "battle/actor/Actor.h"

namespace battle {

void HpVaryBuff::OnWork(double dt) {
  Actor* actor = GetActor();
  if (!actor) return;
  const bool isRatio = GetType() == qz::BuffType::HpVary_P;
  const double perSecond = isRatio ? actor->GetMaxHp() * GetValue() / 100 : GetValue();
  actor->ChangeHp(perSecond * dt, /*isIndirect=*/true, std::nullopt, source_.playerId);
}

}  // namespace battle
