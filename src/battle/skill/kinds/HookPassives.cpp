/*
 * Reacts to the four events that reach a passive: being hurt, a lethal blow, death and a kill.
 * GetHurtPassive and KillSummonPassive finish their work within the call. WillDeadReborn starts a
 * countdown that Update carries on, and DeadEffectPassive leaves effects behind that go on asking
 * it for damage and buffs after the actor has died.
 */
#include "battle/skill/kinds/HookPassives.h"

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectIds.h"
#include "battle/skill/CustomData.h"
#include "battle/skill/Summoning.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

constexpr int kRebirthAmongAlliesBuff = 235;
// A shield and a trap.
constexpr int kRebirthWaitingBuffs[] = {233, 234};
constexpr int kCopyOfVictim = 0;
constexpr int kVictimCopyBuff = 226;

}  // namespace

bool GetHurtPassive::IsTriggered() {
  const CustomData conditions(pData_.custom_data);
  // With 200 maximum hit points and a percentage of 30 the threshold is 60: at 61 the method
  // leaves without using up a random number, at 60 it draws.
  if (pActor_.GetMaxHp() * conditions.Number(2) / 100 < pActor_.GetCurHp()) return false;
  return battle_.random(100) <= conditions.Number(1);
}

void GetHurtPassive::OnGetHurt(Actor* attacker) {
  if (!IsTriggered()) return;
  ShowSkillName();
  Buffs().AddBuffs(pActor_, pData_.get_buff_id);
  if (attacker) Buffs().AddBuffs(*attacker, HitBuffs());
}

bool WillDeadReborn::OnWillDead() {
  // A running countdown marks the second lethal blow. Resetting it keeps Update from reviving the
  // actor afterwards.
  if (iTimeInterval_) {
    iTimeInterval_.reset();
    return true;
  }
  iTimeInterval_ = CustomData(pData_.custom_data).Number(1);
  // The manager may have stopped updating while all skills were at rest, and then the countdown
  // would not move.
  StayAwake();
  // Asked before the hit points are raised, so that the actor's own new hit point cannot influence
  // the answer.
  const bool wasLastOfItsSide = World().IsAllSideDead(pActor_.GetGroupType());
  pActor_.SetCurHp(1);
  if (!wasLastOfItsSide) Buffs().AddBuff(pActor_, kRebirthAmongAlliesBuff);
  waitingBuffs_.Give(pActor_, kRebirthWaitingBuffs);
  return false;
}

void WillDeadReborn::Update(double dt) {
  if (!iTimeInterval_) return;
  *iTimeInterval_ -= dt;
  if (*iTimeInterval_ <= 0) Reborn();
}

void WillDeadReborn::Reborn() {
  ShowSkillName();
  pActor_.SetCurHp(pActor_.GetMaxHp());
  // Ends the countdown, which puts the skill back at rest and ready for another lethal blow, and
  // takes the waiting buffs away.
  Clear();
}

void WillDeadReborn::Clear() {
  iTimeInterval_.reset();
  waitingBuffs_.Remove();
}

void WillDeadReborn::Hash(StateHasher& hasher) const {
  WillDeadPassive::Hash(hasher);
  hasher.Add(iTimeInterval_);
}

void DeadEffectPassive::OnDead() {
  // Stored because GetSkillFixed is needed later, when the effects hit, and should not depend on
  // what becomes of the actor by then.
  maxHpAtDeath_ = pActor_.GetMaxHp();
  if (EffectBase* burst = CreateOwnEffect(pData_.atk_effect, nullptr, pActor_.GetPosition())) {
    burst->AddToMap();
  }
  if (EffectBase* terrain = CreateOwnEffect(pData_.track_effect, nullptr, pActor_.GetPosition())) {
    // Buffs given by the terrain go when it ends, not when the actor dies.
    terrain->SetEndCallback([this] { vTerrainBuffs_.OnClearTerrain(); });
    terrain->AddToMap();
  }
}

void DeadEffectPassive::DidCollide(std::span<ActorBase* const> actors) {
  vTerrainBuffs_.DidCollide(actors, TerrainBuffIds(), AsSource());
}

double DeadEffectPassive::GetSkillFixed() const {
  // A damage_ratio of 20, 500 maximum hit points and a basic_damage of 30 give 20 * 0.01 * 500 +
  // 30 = 130.
  return pData_.damage_ratio * 0.01 * maxHpAtDeath_ + pData_.basic_damage;
}

void KillSummonPassive::OnKillEnemy(int victimTag) {
  const Actor* victim = World().FindFighter(victimTag);
  if (!victim) return;
  for (const int id : CustomData(pData_.custom_data, ';').Ids(1)) {
    Actor* unit = id == kCopyOfVictim ? SummonCopy(*victim) : Summon(id);
    if (!unit) continue;
    PlaceSummon(*unit, victim->GetPosition(), victim->GetPosition(), EffectId::kSummonFlash);
    unit->SetDirType(pActor_.GetDirType());
  }
}

Actor* KillSummonPassive::Summon(int monsterId) {
  const qz::ActorInfo* row = battle_.tables().actors.GetMonsterInfo(monsterId);
  if (!row) return nullptr;
  const SummonTerms terms = SummonTerms::Read(CustomData(pData_.custom_data, ';'));
  // The row is its own model, so the ratios scale the monster's own values and not those of the
  // summoner.
  return CreateSummon(pActor_, terms.Apply(*row, *row));
}

Actor* KillSummonPassive::SummonCopy(const Actor& victim) {
  const bool isBoss = victim.GetType() == qz::ActorType::Monster &&
                      victim.GetData().monster_type == qz::MonsterType::Boss;
  // The copy is built from the table's row for the victim's id, so changes the victim went through
  // in battle are not carried over. A boss, or a victim without a monster row, yields no copy.
  Actor* copy = isBoss ? nullptr : Summon(victim.GetID());
  if (copy) Buffs().AddBuff(*copy, kVictimCopyBuff);
  return copy;
}

}  // namespace battle
