// An actor's properties, and the way from a queued change of hit points to its death.
#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/TriggerEvent.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Career.h"
#include "battle/buff/BuffManager.h"
#include "battle/buff/HpVaryBuff.h"
#include "battle/buff/LinkageBuff.h"
#include "battle/buff/ReflectBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/skill/SkillManager.h"
#include "battle/state/StateManager.h"

namespace battle {
namespace {

using qz::BuffType;
using qz::Property;

// Turns a percentage into a share: 25 becomes 0.25.
constexpr double kPercent = 0.01;
constexpr double kMinAttackSpeedRatio = 0.1;

// Both tables are indexed by CareerIndex, so their entries must keep the same order of careers.
constexpr ByCareer<Property> kDodgeTo{Property::DodgeToSaber, Property::DodgeToArcher,
                                      Property::DodgeToCaster};
constexpr ByCareer<BuffType> kReboundOf{BuffType::ReboundSaber, BuffType::ReboundArcher,
                                        BuffType::ReboundCaster};

// Only one shield works in a frame.
ShieldBuff* FindShield(const Actor& actor) {
  const BuffManager& buffs = actor.GetBattle().BuffMng();
  // The plain shield is looked for only when there is none of the first kind.
  ShieldBuff* shield = buffs.GetFirst<ShieldBuff>(actor, BuffType::Shield_P);
  return shield ? shield : buffs.GetFirst<ShieldBuff>(actor, BuffType::Shield);
}

// The sum of these buffs' percentages. Each shows that it has worked.
double WorkRebounds(const Actor& actor, BuffType type) {
  double percent = 0;
  actor.GetBattle().BuffMng().ForEachOf<ReflectBuff>(actor, type, [&](ReflectBuff& buff) {
    percent += buff.GetValue();
    // Reading the sum has this side effect, so it should be asked for once per blow.
    buff.OnWork();
  });
  return percent;
}

void WorkHpOverTime(const Actor& actor, double dt) {
  if (!actor.HeldBuffs()) return;
  const BuffManager& buffs = actor.GetBattle().BuffMng();
  for (const BuffType type : {BuffType::HpVary_V, BuffType::HpVary_P}) {
    buffs.ForEachOf<HpVaryBuff>(actor, type, [dt](HpVaryBuff& buff) { buff.OnWork(dt); });
  }
}

}  // namespace

qz::CareerType Actor::GetCareerType() const { return pData_.career; }

double Actor::GetBase(Property property) const { return dataBuff.GetBase(property); }

void Actor::SetBase(Property property, double value) {
  // The base value is held twice, here and in dataBuff. Reads go to dataBuff while AddToBase
  // starts from pData_, so both must be written together.
  pData_.property[property] = value;
  dataBuff.SetBase(property, value);
}

void Actor::AddToBase(Property property, double delta) {
  SetBase(property, pData_.property[property] + delta);
}

double Actor::GetProperty(Property property) const {
  const PropertyChange& buff = dataBuff[property];
  // The flat value is added after the ratio: base 100, ratio 0.2 and value 15 give 135. The result
  // may be negative; GetClamped cuts it at zero.
  return GetBase(property) * (1 + buff.ratio) + buff.value;
}

double Actor::GetClamped(Property property) const { return std::max(GetProperty(property), 0.0); }

double Actor::GetDodgeRate(qz::CareerType attacker) const {
  const auto career = CareerIndex(attacker);
  const PropertyChange& any = dataBuff[Property::Dodge];
  // An attacker whose career has no index meets only the general dodge.
  const PropertyChange special = career ? dataBuff[kDodgeTo[*career]] : PropertyChange{};
  return std::max(
      GetBase(Property::Dodge) * (1 + any.ratio + special.ratio) + any.value + special.value, 0.0);
}

double Actor::GetMaxHp() const {
  return std::max(GetRealMaxHp() * (1 + dataBuff[Property::HP].ratio), 0.0);
}

double Actor::GetRecovery() const {
  const PropertyChange& buff = dataBuff[Property::Recovery];
  // Here the ratio is a share of the maximum hit points, not of the base: base 2, value 1, ratio
  // 0.01 and a maximum of 500 give 8 per second.
  return GetBase(Property::Recovery) + buff.value + GetRealMaxHp() * buff.ratio;
}

double Actor::GetAttackSpeedRatio() const {
  // A higher ratio gives a smaller result: 0.3 gives 0.7, and 0.95 stops at the floor of 0.1.
  return std::max(1 - dataBuff[Property::AtkSp].ratio, kMinAttackSpeedRatio);
}

double Actor::GetSuckHp() const { return GetClamped(Property::SuckHp) * kPercent; }

// Not a plain getter: it sets off the rebound buffs, both the general ones and those against the
// attacker's career. A base of 5 with buffs of 10 and 15 gives 0.3.
double Actor::GetReflect(qz::CareerType attacker) {
  double percent = GetBase(Property::Reflect) + WorkRebounds(*this, BuffType::Rebound);
  if (const auto career = CareerIndex(attacker)) {
    percent += WorkRebounds(*this, kReboundOf[*career]);
  }
  return std::max(percent, 0.0) * kPercent;
}

double Actor::GetViewRange() const { return pData_.view; }

int Actor::GetAttackSound() const { return pData_.normal_sound; }

void Actor::SetCurHp(double hp) { iCurHp_ = std::clamp(hp, 0.0, GetMaxHp()); }

void Actor::ChangeHp(double amount, bool isIndirect, std::optional<int> tag,
                     std::optional<int> playerId) {
  // Nothing is applied yet: the change waits for UpdateHp. Positive amounts heal, negative ones
  // hurt.
  if (IsDead() || amount == 0) return;
  vChangeHPReq_.push_back({amount, isIndirect, tag, playerId});
}

double Actor::GetHpPercentage() const {
  const double maximum = GetMaxHp();
  // The cap matters when the maximum has sunk below the current points; a maximum of zero gives 0
  // instead of a division.
  return maximum > 0 ? std::min(iCurHp_ / maximum, 1.0) * 100 : 0;
}

bool Actor::IsCanAttacked() const { return ActorBase::IsCanAttacked() && !IsDead() && !IsHiding(); }

void Actor::UpdateHp(double dt) {
  if (IsDead()) return;
  const double regeneration = GetRecovery() * dt;
  // Runs before the tally, so that changes queued by these buffs count in the same frame.
  WorkHpOverTime(*this, dt);
  const HpTally tally = vChangeHPReq_.empty() ? HpTally{regeneration} : TallyChanges(regeneration);
  if (tally.total == 0) return;

  // Only the net sum is applied, so the order of blows and healing does not decide a death: 30
  // points with -50 and +40 leave 20.
  SetCurHp(iCurHp_ + tally.total);
  // A false answer from OnWillDead skips the death and the killer's credit.
  if (!IsDead() || !skillManager_.OnWillDead(tally.killer)) return;
  OnDead(tally.killer, tally.playerId);
  if (tally.killer) tally.killer->OnKillEnemy(GetTag());
}

// Adds up the queue and empties it. The killer is the source of the last loss counted, not of the
// largest, and is null if that source cannot be found. The player is the last one named, even by a
// healing change.
Actor::HpTally Actor::TallyChanges(double regeneration) {
  const bool guarded = !IsHurtless();
  ShieldBuff* shield = guarded ? FindShield(*this) : nullptr;
  auto* hurtCause =
      guarded ? GetBattle().BuffMng().GetFirst<LinkageBuff>(*this, BuffType::HurtCauseBuff)
              : nullptr;

  HpTally tally{regeneration};
  // Answering a blow may queue further changes.
  for (std::size_t i = 0; i < vChangeHPReq_.size(); ++i) {
    // Copied, because a change queued during the answer can move the vector's storage.
    const HpChange change = vChangeHPReq_[i];
    if (change.playerId) tally.playerId = change.playerId;
    if (change.hp > 0) {
      // Asked anew each time, so that a flag set while a blow is answered holds for the rest of
      // the queue.
      tally.total += change.hp;
    } else if (!IsHurtless()) {
      tally.killer = GetManager().FindFighter(change.tag);
      const double loss = shield ? shield->BlockDamage(change.hp, tally.killer) : change.hp;
      // Reflected damage is queued as indirect and so gets no answer; otherwise two reflecting
      // actors could hit each other without end.
      if (!change.isIndirect) AnswerBlow(loss, tally.killer, hurtCause);
      tally.total += loss;
    }
  }
  vChangeHPReq_.clear();
  return tally;
}

void Actor::AnswerBlow(double loss, Actor* attacker, LinkageBuff* hurtCause) {
  if (attacker && !attacker->IsDead()) {
    if (hurtCause) hurtCause->OnWork(attacker);
    // The loss is negative: -40 with a reflect share of 0.25 queues -10 for the attacker, and a
    // suck share of 0.1 heals it by 4.
    const double reflected = loss * GetReflect(attacker->GetCareerType());
    // No tag is passed, so a death by reflection has no killer, but the owner of this actor is
    // still named.
    attacker->ChangeHp(reflected, true, std::nullopt, GetBelongPlayerId());
    attacker->ChangeHp(-loss * attacker->GetSuckHp(), true);
  }
  // Runs for each direct blow, even when the attacker is gone or dead.
  skillManager_.OnGetHurt(attacker);
}

void Actor::OnDead(Actor* killer, std::optional<int> /*playerId*/) {
  stateManager_.OnDead();
  skillManager_.OnDead(killer);

  const qz::GroupType side = GetRealGroupType();
  // Judged by the real group: a charmed actor still counts for the side it came from.
  if (!GetManager().IsAllSideDead(side)) return;
  GetBattle().fighting[GetWorldType()].EndFighting();
  // Either side's end stops the fighting, but only the defenders' end fires the trigger.
  if (side == qz::GroupType::Self) {
    GetBattle().observer().OnTrigger(
        {.eType = qz::ConditionType::AllSideClear, .world = GetWorldType(), .group = side});
  }
}

void Actor::OnKillEnemy(int victimTag) { skillManager_.OnKillEnemy(victimTag); }

}  // namespace battle
