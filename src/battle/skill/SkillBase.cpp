/*
 * Runs one skill frame by frame on two clocks, one for the cooldown and one for the current
 * execution. Execute starts the animation and sets the cooldown clock to zero; Update then
 * advances both clocks, fires OnWork at even intervals and finally calls ExecuteOver, which hands
 * control back through the callback. OnWork hits at once or launches a projectile, and both ways
 * meet in DidHit, which adds the buffs. Code that sets a clock going must call StayAwake, because
 * a skill at rest reports that it needs no Update.
 */
#include "battle/skill/SkillBase.h"

#include <algorithm>
#include <utility>

#include "battle/BattleObserver.h"
#include "battle/Damage.h"
#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "rules/Lookup.h"
#include "rules/Text.h"

namespace battle {
namespace {

constexpr double kViewRange = -1;
constexpr std::string_view kNoWord = "0";
constexpr std::string_view kBannerWord = "1";

}  // namespace

// The cooldown clock starts full, so a new skill is ready at once. The animation names are cut
// from pData_, the skill's own copy of the row, and not from the argument; pData_ must therefore
// stay declared before animations_.
SkillBase::SkillBase(Actor& actor, const qz::SkillInfo& info)
    : fStartTime_(info.cd),
      fCD_(info.cd),
      iEventNum_(info.exe_num),
      iActionTime_(info.duration),
      battle_(actor.GetBattle()),
      pActor_(actor),
      pData_(info),
      worldType_(actor.GetWorldType()),
      animations_(qz::Split(pData_.skill_name, '#')),
      iActorTag_(actor.GetTag()),
      iAttackRange_(info.atk_distance == kViewRange ? actor.GetViewRange() : info.atk_distance),
      iSkillRatio_(info.damage_ratio) {}

void SkillBase::OnEnter() {
  // The owner is stored here so that AsSource can name it later without asking the actor, which
  // may be gone when a shot lands.
  belongPlayerId_ = pActor_.GetBelongPlayerId();
  bActive_ = true;
  StayAwake();
}

void SkillBase::OnExit() {
  bActive_ = false;
  StopExecution();
  Clear();
}

void SkillBase::Update(double dt) {
  CountCooldown(dt);
  if (!bExecuting_) return;
  iExecTime_ += dt;
  // Work is checked before the end, so an event that falls due in the last frame still happens.
  WorkIfDue(atkSpRatio_);
  EndIfDue(atkSpRatio_);
}

void SkillBase::StayAwake() { pActor_.GetSkillManager().StayAwake(); }

void SkillBase::SetCDTime(double seconds) {
  fStartTime_ = seconds;
  StayAwake();
}

// The clock stops at the first value that reaches fCD_ and may pass it slightly: with a cooldown
// of 2 and steps of 0.3 it rests at about 2.1.
void SkillBase::CountCooldown(double dt) {
  if (fStartTime_ < fCD_) fStartTime_ += dt;
}

// The work may itself end the execution, as when it traps the caster.
void SkillBase::WorkIfDue(double timeScale) {
  // Events are due one gap apart, the first after a full gap: at 0.2, 0.4 and 0.6 with a scale of
  // 1, at 0.1, 0.2 and 0.3 with 0.5. One call fires at most one event.
  if (iDidEventNum_ >= iEventNum_ || iExecTime_ < iEventGap_ * timeScale * (iDidEventNum_ + 1))
    return;
  OnWork();
  // If the work ended the execution, the count is already back at 0. Raising it then would cost
  // the next execution its first event.
  if (bExecuting_) ++iDidEventNum_;
}

void SkillBase::EndIfDue(double timeScale) {
  if (bExecuting_ && iExecTime_ >= iActionTime_ * timeScale) ExecuteOver();
}

bool SkillBase::Execute(std::function<void()> callback) {
  if (bExecuting_) return false;
  OnExecute();
  if (ShowsNameOnExecute()) ShowSkillName();
  // The speed is read once per execution, so a change halfway does not shift the events and the
  // end against each other.
  atkSpRatio_ = pActor_.GetAttackSpeedRatio();
  execCallback_ = std::move(callback);
  bExecuting_ = true;
  fStartTime_ = 0;
  StayAwake();
  return true;
}

void SkillBase::ExecuteOver() {
  StopExecution();
  // The member is emptied before the call and the execution is already stopped, so the callback
  // can start this skill again without its new callback being wiped.
  if (const auto callback = std::exchange(execCallback_, nullptr)) callback();
}

void SkillBase::StopExecution() {
  bExecuting_ = false;
  iExecTime_ = 0;
  iDidEventNum_ = 0;
}

// The variation is a percentage: -30 turns 10 seconds into 7. Below -100 the result is held at 0.
double SkillBase::GetCD() const { return fCD_ * std::max(0.0, 1 + pActor_.GetSkillCDVary() / 100); }

double SkillBase::GetCDTime() const { return std::min(fStartTime_, GetCD()); }

// A single animation draws nothing from the battle's generator; only a choice between several
// does.
void SkillBase::OnExecute() {
  const int aniCount = static_cast<int>(animations_.size());
  PlayAnimation(aniCount > 1 ? battle_.random(aniCount) : 1);
}

// The enemy is looked up when the event fires, not when the execution starts, so a change of
// target in between counts.
void SkillBase::OnWork() {
  if (pData_.track_effect != 0) return Shoot();
  Hit(pActor_.GetEnemy());
}

void SkillBase::Shoot() {
  ShowCasterEffect();
  Launch(pData_.track_effect);
}

void SkillBase::Hit(Actor* target) {
  if (HurtEnemy(pActor_.GetAttackParam(), target, GetSkillRatio(), GetSkillFixed(), IsMustHit())) {
    DidHit(target, nullptr);
  }
}

void SkillBase::DidHit(Actor* target, const EffectBase*) {
  if (target) Buffs().AddBuffs(*target, HitBuffs(), AsSource());
}

// The offset only bends the direction, as the sum is normalized before it is scaled. From (0, 0)
// to a target at (3, 4), a distance of 10 without offset leads to (9, 12).
void SkillBase::HitBack(qz::Point from, Actor& target, double distance, qz::Point offset) {
  const qz::Point position = target.GetPosition();
  target.SetHitBackPos(position + (offset + (position - from)).Normalized() * distance);
}

qz::Point SkillBase::GetSkillPos() const {
  const Actor* enemy = pData_.skill_pos == qz::SkillPosType::Enemy ? pActor_.GetEnemy() : nullptr;
  return enemy ? enemy->GetPosition() : pActor_.GetPosition();
}

void SkillBase::PlayAnimation(int position, bool loop) {
  const std::string_view* name = qz::AtPosition(animations_, position);
  if (name && !name->empty()) pActor_.PlayAnimation(*name, loop);
}

// The row's word selects the display: empty or "0" shows nothing, "1" shows the skill's name as a
// banner, for heroes only, and anything else is shown as it stands.
void SkillBase::ShowSkillName() {
  if (pData_.word.empty() || pData_.word == kNoWord) return;
  if (pData_.word != kBannerWord) {
    battle_.observer().OnBattleWord(pActor_, pData_.word);
  } else if (pActor_.GetType() == qz::ActorType::Hero) {
    battle_.observer().OnMagicBanner(pData_.name, pActor_.GetID(), worldType_);
  }
}

void SkillBase::PlaySound(int soundId) {
  if (soundId != 0) battle_.observer().OnSound(soundId, pActor_.GetPosition());
}

void SkillBase::ShowCasterEffect() {
  if (EffectBase* effect = Effects().CreateEffect(pData_.atk_effect, &pActor_)) {
    effect->AddToActor(pActor_);
  }
}

EffectBase* SkillBase::CreateOwnEffect(int effectId, const Actor* target, qz::Point position) {
  EffectBase* effect = Effects().CreateEffect(effectId, &pActor_, target, position);
  // The effect gets shared ownership of the skill, so the skill must itself be held by a
  // shared_ptr and this cannot be called from a constructor.
  if (effect) effect->SetSkill(shared_from_this());
  return effect;
}

EffectBase* SkillBase::Launch(int effectId) {
  EffectBase* effect = CreateOwnEffect(effectId, pActor_.GetEnemy(), pActor_.GetShootPos());
  if (effect) effect->AddToMap();
  return effect;
}

// The span looks into pData_ and is valid only as long as the skill lives. A group that the row
// lacks comes back empty.
std::span<const int> SkillBase::BuffGroup(int position) const {
  const std::vector<int>* group = qz::AtPosition(pData_.buff_id, position);
  if (!group) return {};
  return *group;
}

ActorManager& SkillBase::World() const { return battle_.ActorMng(worldType_); }

BuffManager& SkillBase::Buffs() const { return battle_.BuffMng(); }

EffectManager& SkillBase::Effects() const { return battle_.EffMng(); }

void SkillBase::Hash(StateHasher& hasher) const {
  hasher.Add(GetID(), bActive_, fStartTime_, bExecuting_, iExecTime_, iDidEventNum_, iEventNum_);
}

}  // namespace battle
