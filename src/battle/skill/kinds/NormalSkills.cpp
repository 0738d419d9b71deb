/*
 * A cast runs from OnExecute, which starts the animation, through work events that shoot or hit,
 * to DidHit, which runs the attacker's linkage buffs. The variants replace some of these steps.
 * ThirdShotSkill counts its shots and gives the special one its own effect, which DidHit in the
 * fire and ice skills recognises. GunNormalSkill keeps its own clock in Update and goes on firing
 * until the enemy is out of reach or another skill is chosen.
 */
#include "battle/skill/kinds/NormalSkills.h"

#include <string>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/buff/BuffManager.h"
#include "battle/buff/LinkageBuff.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectIds.h"
#include "battle/skill/CustomData.h"

namespace battle {
namespace {

constexpr int kFastHitSound = 202;
constexpr int kShotsPerSpecial = 3;
constexpr double kFireHitbackDis = 100;
constexpr int kFreezeBuff = 185;
constexpr int kMummyOdds = 20;
constexpr double kGunExtraReach = 20;

std::string AimedFireAnimation(const Actor& actor) {
  // Sector 3 gives fire_03; the zero is a fixed part of the name, not padding.
  return "fire_0" + std::to_string(actor.GetEnemyAzimuth());
}

}  // namespace

NormalSkill::NormalSkill(Actor& actor, const qz::SkillInfo& info) : SkillBase(actor, info) {
  iActionTime_ = actor.GetAttackSpeed();
}

void NormalSkill::OnWork() {
  SkillBase::OnWork();
  PlayAttackSound();
}

void NormalSkill::PlayAttackSound() { PlaySound(pActor_.GetAttackSound()); }

void NormalSkill::DidHit(Actor* target, const EffectBase* effect) {
  SkillBase::DidHit(target, effect);
  // Looked up by tag, since the attacker may be gone when the hit arrives; the linkage buffs are
  // then skipped, though the base handling has run.
  const Actor* attacker = World().FindFighter(AsSource().tag);
  if (!attacker) return;
  Buffs().ForEachOf<LinkageBuff>(*attacker, qz::BuffType::AttackCauseBuff,
                                 [target](LinkageBuff& linkage) { linkage.OnWork(target); });
}

void FastHit::OnExecute() {
  const CustomData data(pData_.custom_data);
  if (battle_.random(100) <= data.Number(1)) {
    PlayAnimation(1);
    PlaySound(kFastHitSound);
    Buffs().AddBuff(pActor_, data.Integer(2));
    ShowSkillName();
    iEventNum_ = 2;
  } else {
    PlayAnimation(battle_.random(2, 3));
    PlayAttackSound();
    iEventNum_ = 1;
  }
}

void ThirdShotSkill::Shoot() {
  // The count runs 1, 2, 0, so shots 3, 6 and 9 are special.
  executeCount_ = (executeCount_ + 1) % kShotsPerSpecial;
  if (executeCount_ == 0) ShowSkillName();
  Launch(executeCount_ == 0 ? seniorTrack_ : pData_.track_effect);
}

bool ThirdShotSkill::IsSpecialShot(const EffectBase* effect) const {
  // Goes by the effect itself, because executeCount_ may have moved on by the time a shot lands.
  return effect && effect->GetID() == seniorTrack_;
}

void ThirdShotSkill::Hash(StateHasher& hasher) const {
  NormalSkill::Hash(hasher);
  hasher.Add(executeCount_);
}

FireNormalSkill::FireNormalSkill(Actor& actor, const qz::SkillInfo& info)
    : ThirdShotSkill(actor, info, EffectId::kFireShot) {}

void FireNormalSkill::DidHit(Actor* target, const EffectBase* effect) {
  NormalSkill::DidHit(target, effect);
  if (target && target->IsCanBeMoved() && IsSpecialShot(effect)) {
    HitBack(effect->GetSelfActorParams()->pos, *target, kFireHitbackDis);
  }
}

IceNormalSkill::IceNormalSkill(Actor& actor, const qz::SkillInfo& info)
    : ThirdShotSkill(actor, info, EffectId::kIceShot) {}

void IceNormalSkill::DidHit(Actor* target, const EffectBase* effect) {
  // Leaving out NormalSkill::DidHit leaves out the linkage buffs too.
  if (!IsSpecialShot(effect)) return NormalSkill::DidHit(target, effect);
  if (target) Buffs().AddBuff(*target, kFreezeBuff, AsSource());
}

void MummyNormalSkill::OnExecute() {
  // Drawn once per cast, so that the work events match the animation being played.
  workingType_ = battle_.random(100) <= kMummyOdds ? WorkingType::Area : WorkingType::Single;
  PlayAnimation(qz::ToInt(workingType_));
  PlayAttackSound();
}

void MummyNormalSkill::OnWork() {
  if (workingType_ == WorkingType::Area) {
    Shoot();
  } else {
    Hit(pActor_.GetEnemy());
  }
  PlayAttackSound();
}

void GunNormalSkill::OnExecute() {
  pActor_.PlayAnimation(AimedFireAnimation(pActor_), /*loop=*/true);
  if (const EffectBase* fire = Launch(pData_.track_effect)) pFireEffect_ = fire->GetHandle();
  if (const int sound = pActor_.GetAttackSound()) {
    audioHandle_.Start(battle_, sound, pActor_.GetPosition());
  }
}

void GunNormalSkill::Update(double dt) {
  CountCooldown(dt);
  if (!IsExecuting()) return;
  iExecTime_ += dt;
  if (iExecTime_ >= iEventGap_) FireRound();
}

void GunNormalSkill::FireRound() {
  Actor* enemy = pActor_.GetEnemy();
  if (!enemy || !enemy->IsCanAttacked() || !pActor_.IsInAttackRange(enemy, kGunExtraReach)) {
    return ExecuteOver();
  }
  // Time beyond the gap is dropped, so a gap of 0.25 with steps of 0.1 fires every 0.3.
  iExecTime_ = 0;
  Hit(enemy);
  // The hit itself can end the cast, so that is checked before the round counts. After iEventNum_
  // rounds the actor chooses again, and firing goes on if this skill is still its choice.
  if (!IsExecuting() || ++iDidEventNum_ < iEventNum_) return;

  iDidEventNum_ = 0;
  pActor_.SelectPriorSkill();
  if (pActor_.GetCurSkill() != this) ExecuteOver();
}

void GunNormalSkill::DidHit(Actor* target, const EffectBase* effect) {
  // With exe_num 3, two hits stop here and the third goes on to the buffs. The count is kept
  // between casts.
  if (++iCurHit_ < pData_.exe_num) return;
  iCurHit_ = 0;
  NormalSkill::DidHit(target, effect);
}

void GunNormalSkill::ExecuteOver() {
  Clear();
  NormalSkill::ExecuteOver();
}

void GunNormalSkill::Clear() {
  pFireEffect_.Remove();
  audioHandle_.Stop(battle_);
}

void GunNormalSkill::Hash(StateHasher& hasher) const {
  NormalSkill::Hash(hasher);
  hasher.Add(iCurHit_);
}

void SnipeNormalSkill::OnExecute() {
  pActor_.PlayAnimation(AimedFireAnimation(pActor_), /*loop=*/false);
}

}  // namespace battle
