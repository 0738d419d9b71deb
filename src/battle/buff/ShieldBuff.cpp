/*
 * Blocks damage with a pool of armour until it is used up. BlockDamage spends the pool, Break
 * strikes the attacker and marks the buff removed, and SetRemove takes the effect away at that
 * moment rather than on exit.
 */
#include "battle/buff/ShieldBuff.h"

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectConfigManager.h"
#include "battle/effect/EffectManager.h"
#include "rules/tables/BuffInfoManager.h"

namespace battle {
namespace {

constexpr int kEffectZOrder = 100;
constexpr const char* kBreakClip = "animation_02";

}  // namespace

// A percentage is taken of the maximum hit points at this moment, 20 percent of 1000 giving 200;
// later changes of the maximum do not resize the shield.
ShieldBuff::ShieldBuff(Actor& actor, const qz::BuffInfo& info, BuffSource source)
    : BuffBase(actor, info, source),
      iMaxArmor_(info.type == qz::BuffType::Shield_P ? actor.GetMaxHp() * GetValue() / 100
                                                     : GetValue()),
      iCurArmor_(iMaxArmor_) {}

// The effect is the shield's own, not one of those that the actor counts.
void ShieldBuff::OnEnter() {
  if (const Actor* actor = GetActor()) {
    pEffect_ = battle_.EffMng().ShowOnActor(info_.effect_id, *actor, kEffectZOrder);
  }
}

void ShieldBuff::SetRemove() {
  BuffBase::SetRemove();
  pEffect_.Remove();
}

double ShieldBuff::BlockDamage(double damage, Actor* attacker) {
  // Once marked, the shield lets losses through whole, so it cannot break twice.
  if (IsRemove()) return damage;
  // Armour of 50 against -80 leaves -30, which is returned; against -50 it breaks too, but returns
  // 0.
  iCurArmor_ += damage;
  if (iCurArmor_ > 0) return 0;
  const double leftOver = iCurArmor_;
  iCurArmor_ = 0;
  Break(attacker);
  return leftOver;
}

double ShieldBuff::GetArmorPercent() const {
  return iMaxArmor_ > 0 ? iCurArmor_ / iMaxArmor_ * 100 : 0;
}

void ShieldBuff::Break(Actor* attacker) {
  EffectBase* effect = pEffect_.Get();
  if (effect && effect->GetType() == qz::EffectType::Skeleton &&
      battle_.EffMng().GetConfig().FindClipLength(effect->GetInfo().file, kBreakClip)) {
    effect->PlayAnimation({kBreakClip});
  }
  // The attacker loses the full armour, however little was left before the last blow.
  if (attacker) attacker->ChangeHp(-iMaxArmor_, /*isIndirect=*/true, GetTag(), AsSource().playerId);
  SetRemove();
}

void ShieldBuff::Hash(StateHasher& hasher) const {
  BuffBase::Hash(hasher);
  hasher.Add(iCurArmor_);
}

}  // namespace battle
