// One skill of one actor: its cooldown, and an execution of one animation, a few work events and
// an end. As it stands, a work event hits the actor's enemy or shoots a projectile at it.
//
// An effect keeps its skill alive, so that a shot lands whatever has become of the shooter. What
// effects call (DidHit, DidCollide, the damage getters) must therefore never touch the actor.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/buff/BuffBase.h"
#include "rules/Point.h"
#include "rules/tables/SkillInfo.h"

namespace battle {

class Actor;
class ActorBase;
class ActorManager;
class BuffManager;
class EffectBase;
class EffectManager;
class GameDataManager;
class StateHasher;

class SkillBase : public std::enable_shared_from_this<SkillBase> {
 public:
  SkillBase(Actor& actor, const qz::SkillInfo& info);
  virtual ~SkillBase() = default;
  SkillBase(const SkillBase&) = delete;
  SkillBase& operator=(const SkillBase&) = delete;

  virtual void OnEnter();
  // Stops a running execution without its callback. The cooldown clock is kept.
  virtual void OnExit();
  virtual void Update(double dt);
  // Whether Update would change nothing: no execution runs and the cooldown clock has stopped. A
  // kind with a clock of its own says so too, and calls StayAwake when that starts.
  virtual bool IsAtRest() const { return !bExecuting_ && fStartTime_ >= fCD_; }

  // False, and nothing changes, while an execution runs.
  bool Execute(std::function<void()> callback);
  virtual void ExecuteOver();
  bool IsExecuting() const { return bExecuting_; }

  Actor& GetActor() const { return pActor_; }
  int GetID() const { return pData_.id; }
  qz::SkillType GetType() const { return pData_.type; }
  qz::SkillPosType GetSkillPosType() const { return pData_.skill_pos; }
  void SetPriority(int priority) { iPriority_ = priority; }
  int GetPriority() const { return iPriority_; }

  // The cooldown runs from the start of an execution; buffs shorten it.
  double GetCD() const;
  void SetCDTime(double seconds);
  double GetCDTime() const;
  bool IsCDOver() const { return fStartTime_ >= GetCD(); }
  // Whether the skill may be chosen for the next attack.
  virtual bool IsTriggered() { return IsCDOver(); }

  double GetAttackRange() const { return iAttackRange_; }
  double GetAttackRangeSQ() const { return iAttackRange_ * iAttackRange_; }
  qz::Size GetDamageRange() const { return {pData_.range_long, pData_.range_high}; }
  // A percentage of the attack, and an amount on top of it.
  void SetSkillRatio(double percent) { iSkillRatio_ = percent; }
  virtual double GetSkillRatio() const { return iSkillRatio_; }
  virtual double GetSkillFixed() const { return pData_.basic_damage; }
  virtual bool IsMustHit() const { return true; }

  // The target is null when a projectile missed, the effect for a direct hit.
  virtual void DidHit(Actor* target, const EffectBase* effect);
  // The actors that stand in an area effect at one of its checks.
  virtual void DidCollide(std::span<ActorBase* const> /*actors*/) {}

  virtual void Hash(StateHasher& hasher) const;

 protected:
  virtual void OnExecute();
  virtual bool ShowsNameOnExecute() const { return true; }
  virtual void OnWork();
  virtual void Shoot();
  // Removes what the skill has left on the map.
  virtual void Clear() {}

  // Tells the actor's skills that this one is no longer at rest.
  void StayAwake();

  // The steps of Update, for kinds with a timeline of their own.
  void CountCooldown(double dt);
  void WorkIfDue(double timeScale);
  void EndIfDue(double timeScale);

  void Hit(Actor* target);
  static void HitBack(qz::Point from, Actor& target, double distance, qz::Point offset = {});
  // The enemy's position for a skill that is aimed at it, else the actor's.
  qz::Point GetSkillPos() const;

  // Counted from 1; a name that the row lacks plays nothing.
  void PlayAnimation(int position, bool loop = false);
  void ShowSkillName();
  void PlaySound(int soundId);
  void ShowCasterEffect();
  // An effect that reports its hits to this skill; null without a row.
  EffectBase* CreateOwnEffect(int effectId, const Actor* target, qz::Point position);
  // The same, from the shoot position at the enemy, and put on the map.
  EffectBase* Launch(int effectId);

  // The two groups of the row's buff_id.
  std::span<const int> HitBuffs() const { return BuffGroup(1); }
  std::span<const int> TerrainBuffIds() const { return BuffGroup(2); }
  BuffSource AsSource() const { return {iActorTag_, belongPlayerId_}; }

  ActorManager& World() const;
  BuffManager& Buffs() const;
  EffectManager& Effects() const;

  // What a frame reads comes first: the cooldown clock and whether an execution runs, at the
  // object's start, then the execution's own timing.
 private:
  double fStartTime_;
  const double fCD_;  // the row's cooldown, at which the clock stops
  bool bExecuting_ = false;

 protected:
  bool bActive_ = false;
  int iEventNum_;
  int iDidEventNum_ = 0;
  double iExecTime_ = 0;
  double iEventGap_ = 0.2;
  double iActionTime_;

 private:
  double atkSpRatio_ = 1;

 protected:
  GameDataManager& battle_;
  Actor& pActor_;
  const qz::SkillInfo pData_;
  const qz::WorldType worldType_;
  std::optional<int> belongPlayerId_;
  // These point into pData_.
  std::vector<std::string_view> animations_;

 private:
  std::span<const int> BuffGroup(int position) const;
  void StopExecution();

  const int iActorTag_;
  const double iAttackRange_;
  double iSkillRatio_;
  int iPriority_ = 0;
  std::function<void()> execCallback_;
};

}  // namespace battle
