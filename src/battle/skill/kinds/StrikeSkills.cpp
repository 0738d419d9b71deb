/*
 * These strikes move the caster or throw back its targets. SuddenStrike dashes while targetPos_ is
 * set, and its clock runs only once that is cleared. BlinkStrike stores the enemy's position at
 * the start and jumps beside it at a work event. HitBackShort sets bIsWoring_ at a work event,
 * after which Update sweeps until Clear resets it. Clear gives back held buffs and effects, and
 * may run more than once in a cast.
 */
#include "battle/skill/kinds/StrikeSkills.h"

#include <utility>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/FindFighters.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "battle/math/Heading.h"
#include "rules/Text.h"

namespace battle {
namespace {

constexpr double kUnscaledTime = 1;

constexpr double kBesideRadius = 30;
constexpr int kBesideArc = 120;
constexpr int kTriesPerSide = 13;

constexpr double kDashSpeed = 600;
constexpr int kDashSound = 201;
constexpr int kDashAnimation = 1;
constexpr int kStrikeAnimation = 2;
constexpr double kBlinkFadeTime = 0.2;

constexpr double kSweepEventGap = 0.4;
constexpr double kSweepReach = 160;
constexpr double kEvilSweepHitbackDis = 200;

// A point beside `point` that the caster can walk to, on the far side if possible; failing that,
// the last one tried. Draws once per try.
qz::Point GetAttackPos(const Actor& caster, qz::Point point) {
  GameDataManager& battle = caster.GetBattle();
  // 0 degrees is to the right, so a caster on the left tries the right side first; 180 - farSide
  // is then the other one.
  const int farSide = caster.GetPosition().x < point.x ? 0 : 180;
  qz::Point tried;
  for (const int side : {farSide, 180 - farSide}) {
    for (int i = 0; i < kTriesPerSide; ++i) {
      // Spreads the draw up to 60 degrees to either side: a draw of 90 on side 180 gives 210.
      const int angle = battle.random(kBesideArc) - kBesideArc / 2 + side;
      tried = point + FromPolar(kBesideRadius, angle);
      if (!battle.gameMap.FindPath(caster.GetPosition(), tried).empty()) return tried;
    }
  }
  return tried;
}

void Face(Actor& actor, qz::Point point) {
  actor.SetDirType(actor.GetPosition().x < point.x ? qz::DirType::Right : qz::DirType::Left);
}

}  // namespace

SuddenStrike::SuddenStrike(Actor& actor, const qz::SkillInfo& info) : SkillBase(actor, info) {
  animations_ = qz::Split(pData_.skill_name, ';');
}

void SuddenStrike::OnExecute() {
  // Without an enemy this stays empty, so Update skips the dash and goes straight to the timed
  // part.
  targetPos_.reset();
  const Actor* enemy = pActor_.GetEnemy();
  if (!enemy) return;

  targetPos_ = GetAttackPos(pActor_, enemy->GetPosition());
  Face(pActor_, enemy->GetPosition());
  PlayAnimation(kDashAnimation, /*loop=*/true);
  vBuffs_.Give(pActor_, pData_.get_buff_id);
  shadowEffect_ = Effects().ShowOnMap(EffectId::kAfterimage, pActor_.GetPosition(), &pActor_);
  PlaySound(kDashSound);
}

void SuddenStrike::Update(double dt) {
  CountCooldown(dt);
  if (!IsExecuting()) return;
  if (targetPos_) return Dash(dt);
  iExecTime_ += dt;
  WorkIfDue(kUnscaledTime);
  EndIfDue(kUnscaledTime);
}

void SuddenStrike::Dash(double dt) {
  // No value means that the caster arrives in this step, which covers 30 units at dt 0.05.
  const auto next = StepTowards(pActor_.GetPosition(), *targetPos_, kDashSpeed * dt);
  pActor_.SetPosition(next.value_or(*targetPos_));
  if (!next) OnMoveEnd();
}

void SuddenStrike::OnMoveEnd() {
  targetPos_.reset();
  Clear();
  // The caster may have passed the enemy during the dash, so it turns again before striking.
  if (const Actor* enemy = pActor_.GetEnemy()) Face(pActor_, enemy->GetPosition());
  PlayAnimation(kStrikeAnimation);
}

void SuddenStrike::OnWork() {
  Actor* enemy = pActor_.GetEnemy();
  if (!enemy) return;
  Buffs().AddBuffs(*enemy, HitBuffs(), AsSource());
  Hit(enemy);
}

void SuddenStrike::Clear() {
  shadowEffect_.Remove();
  vBuffs_.Remove();
}

void BlinkStrike::OnExecute() {
  targetPos_.reset();
  const Actor* enemy = pActor_.GetEnemy();
  if (!enemy) return;

  targetPos_ = enemy->GetPosition();
  Face(pActor_, *targetPos_);
  pActor_.FadeTo(0, kBlinkFadeTime);
  faded_ = true;
  Effects().ShowOnMap(pData_.atk_effect, pActor_.GetPosition());
  vBuffs_.Give(pActor_, pData_.get_buff_id);
}

void BlinkStrike::OnWork() {
  // Ends the fade and the held buffs before the caster reappears; a later work event finds the
  // opacity already restored.
  Clear();
  if (targetPos_) {
    const qz::Point beside = GetAttackPos(pActor_, *targetPos_);
    Effects().ShowOnMap(pData_.atk_effect, beside);
    // Must come before SetPosition: Face compares the caster's x with the point's, and once they
    // are equal it would always turn left.
    Face(pActor_, beside);
    pActor_.SetPosition(beside);
  }
  Hit(pActor_.GetEnemy());
}

// Leaves alone an opacity that something else has set, such as a hex.
void BlinkStrike::Clear() {
  if (std::exchange(faded_, false)) pActor_.SetOpacity(kOpaque);
  vBuffs_.Remove();
}

HitBackShort::HitBackShort(Actor& actor, const qz::SkillInfo& info) : SkillBase(actor, info) {
  iEventGap_ = kSweepEventGap;
}

void HitBackShort::Update(double dt) {
  CountCooldown(dt);
  if (!IsExecuting()) return;
  iExecTime_ += dt;
  // Ending is tested first, so a cast that runs out now does no further work, and Clear has
  // already stopped the sweep below.
  EndIfDue(kUnscaledTime);
  if (IsExecuting()) WorkIfDue(kUnscaledTime);
  if (bIsWoring_) Sweep(dt);
}

// A further work event replaces the effects of the one before.
void HitBackShort::OnWork() {
  vBuffs_.Give(pActor_, pData_.get_buff_id);
  // If the new buffs end the cast, Clear has already run, and effects made after it would be left
  // behind.
  if (!IsExecuting()) return;
  bIsWoring_ = true;

  pFireEffect_.Remove();
  pHitEffect_.Remove();
  pFireEffect_ = Effects().ShowOnActor(EffectId::kSweepFire, pActor_);
  EffectBase* hit =
      Effects().CreateEffect(EffectId::kSweepHit, &pActor_, nullptr, pActor_.GetPosition());
  if (!hit) return;
  const qz::Point scale = hit->GetLook().scale;
  hit->setScale({scale.x * qz::ToInt(pActor_.GetDirType()), scale.y});
  hit->AddToMap();
  pHitEffect_ = hit->GetHandle();
}

void HitBackShort::Sweep(double dt) {
  iTimeInterval_ += dt;
  if (iTimeInterval_ < kHitGap) return;
  // The surplus is dropped, so steps of 0.2 hit every 0.6. The interval starts out full, so the
  // very first sweep hits at once.
  iTimeInterval_ = 0;
  if (EffectBase* hit = pHitEffect_.Get()) hit->PlayAnimation({"animation"});
  for (Actor* target : GetActorsInRange()) Hit(target);
}

std::vector<Actor*> HitBackShort::GetActorsInRange() const {
  return FindFighters(World(), [this](const Actor& actor) {
    const qz::Point offset = actor.GetPosition() - pActor_.GetPosition();
    // Strictly in front: an opponent at the caster's own x is left out.
    return actor.GetRealGroupType() != pActor_.GetRealGroupType() &&
           offset.x * qz::ToInt(pActor_.GetDirType()) > 0 &&
           offset.LengthSquared() < kSweepReach * kSweepReach;
  });
}

void HitBackShort::DidHit(Actor* target, const EffectBase* effect) {
  SkillBase::DidHit(target, effect);
  // kSweepReach also serves as the throw distance, so changing it alters both.
  if (target && target->IsCanBeMoved()) HitBack(pActor_.GetPosition(), *target, kSweepReach);
}

void HitBackShort::ExecuteOver() {
  Clear();
  SkillBase::ExecuteOver();
}

void HitBackShort::Clear() {
  bIsWoring_ = false;
  pFireEffect_.Remove();
  pHitEffect_.Remove();
  vBuffs_.Remove();
}

void HitBackShort::Hash(StateHasher& hasher) const {
  SkillBase::Hash(hasher);
  hasher.Add(iTimeInterval_);
}

// A hit without an effect is a direct one, so the caster is still there.
void EvilSweep::DidHit(Actor* target, const EffectBase* effect) {
  SkillBase::DidHit(target, effect);
  if (!target || !target->IsCanBeMoved()) return;
  const qz::Point from = effect ? effect->GetSelfActorParams()->pos : pActor_.GetPosition();
  HitBack(from, *target, kEvilSweepHitbackDis);
}

}  // namespace battle
