/*
 * Keeps effects going for as long as a passive is active. HaloPassive registers a halo for its
 * side and BuffPassive buffs its own actor, both once on entering, with bActive_ guarding against
 * a second entry. SneakPassive instead decides anew at each update whether its actor may be
 * hidden.
 */
#include "battle/skill/kinds/LastingPassives.h"

#include <utility>

#include "battle/actor/Actor.h"
#include "battle/buff/BuffManager.h"
#include "battle/buff/StatusBuffs.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "battle/state/StateManager.h"

namespace battle {
namespace {

constexpr double kAuraFlattening = 0.5;
constexpr double kStealthFadeTime = 1;

}  // namespace

void HaloPassive::OnEnter() {
  if (bActive_) return;
  SkillBase::OnEnter();
  ShowAura();
  const std::span<const int> buffIds = HitBuffs();
  // OnExit has to name the same world, side, id and level to take this halo away again.
  Buffs().AddHalo(worldType_, pActor_.GetRealGroupType(), GetID(), pData_.level,
                  {buffIds.begin(), buffIds.end()});
}

// A fallen unit is left twice, by its exit and by the wave's reset, but counts only once.
void HaloPassive::OnExit() {
  // Read before the base class's exit, which may change the flag.
  const bool wasActive = bActive_;
  SkillBase::OnExit();
  if (wasActive) Buffs().RemoveHalo(worldType_, pActor_.GetRealGroupType(), GetID(), pData_.level);
}

void HaloPassive::ShowAura() {
  EffectBase* aura = Effects().CreateEffect(pData_.atk_effect, &pActor_);
  if (!aura) return;
  const qz::Point scale = aura->GetLook().scale;
  // Only the height shrinks, so a scale of 2 by 2 becomes 2 by 1 and the aura looks flat on the
  // ground.
  aura->setScale({scale.x, scale.y * kAuraFlattening});
  aura->AddToMap();
  pEffect_ = aura->GetHandle();
}

void BuffPassive::OnEnter() {
  if (bActive_) return;
  SkillBase::OnEnter();
  vBuffs_.Give(pActor_, pData_.get_buff_id, {}, /*force=*/true);
}

void SneakPassive::Update(double) {
  if (!bActive_) return;
  // The update that notices the death still runs the check below, which can end the stealth; later
  // ones return early while the skill is inactive.
  if (pActor_.IsDead()) bActive_ = false;
  if (CheckCanBeStealthy()) {
    BeStealthy();
  } else {
    BeNotStealthy();
  }
}

bool SneakPassive::CheckCanBeStealthy() const {
  const StateManager& states = pActor_.GetStateManager();
  return !states.IsIn(qz::StateType::Attack) && !states.IsIn(qz::StateType::Trapped) &&
         !states.IsIn(qz::StateType::Dead);
}

void SneakPassive::BeStealthy() {
  // exchange sets the flag and returns its old value, so the buffs and the fade start on the
  // change and not at every update.
  if (std::exchange(bIsStealthy_, true)) return;
  vBuffs_.Give(pActor_, pData_.get_buff_id);
  pActor_.FadeTo(HidingBuff::kHiddenOpacity, kStealthFadeTime);
}

void SneakPassive::BeNotStealthy() {
  if (!std::exchange(bIsStealthy_, false)) return;
  // Takes back just the buffs held in vBuffs_, then fades the actor in again.
  vBuffs_.Remove();
  pActor_.FadeTo(kOpaque, kStealthFadeTime);
}

}  // namespace battle
