// The passives that answer an event of their actor's life. The manager keeps one for each event.
#pragma once

#include "battle/buff/HeldBuffs.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/TerrainBuffs.h"

namespace battle {

// Below a share of its hit points, a blow may give get_buff_id to the actor and buff_id to the
// attacker. custom_data: chance#hpPercent.
class GetHurtPassive final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void OnGetHurt(Actor* attacker);
  // Draws, unless the actor is above the threshold.
  bool IsTriggered() override;
};

class WillDeadPassive : public SkillBase {
 public:
  using SkillBase::SkillBase;

  // False keeps the actor alive; the passive has then set its hit points.
  virtual bool OnWillDead() = 0;
};

class DeadPassive : public SkillBase {
 public:
  using SkillBase::SkillBase;

  virtual void OnDead() = 0;
};

class KillPassive : public SkillBase {
 public:
  using SkillBase::SkillBase;

  virtual void OnKillEnemy(int victimTag) = 0;
};

// A lethal blow leaves the actor waiting with one hit point, to rise whole after custom_data
// seconds. A second one meanwhile kills it.
class WillDeadReborn final : public WillDeadPassive {
 public:
  using WillDeadPassive::WillDeadPassive;

  bool OnWillDead() override;
  void Update(double dt) override;
  bool IsAtRest() const override { return !iTimeInterval_; }
  void Hash(StateHasher& hasher) const override;

 private:
  void Reborn();
  void Clear() override;

  std::optional<double> iTimeInterval_;  // seconds left, while it waits
  HeldBuffs waitingBuffs_;
};

// Leaves atk_effect and the terrain track_effect where the actor fell. Their damage is
// damage_ratio percent of its maximum hit points, plus basic_damage.
class DeadEffectPassive final : public DeadPassive {
 public:
  using DeadPassive::DeadPassive;

  void OnDead() override;
  void DidCollide(std::span<ActorBase* const> actors) override;
  double GetSkillRatio() const override { return 0; }
  double GetSkillFixed() const override;

 private:
  void Clear() override { vTerrainBuffs_.OnClearTerrain(); }

  double maxHpAtDeath_ = 0;
  TerrainBuffs vTerrainBuffs_;
};

// Summons units where a victim fell. custom_data: ids;hpRatio;atkRatio;life, where the id 0 stands
// for a copy of the victim.
class KillSummonPassive final : public KillPassive {
 public:
  using KillPassive::KillPassive;

  void OnKillEnemy(int victimTag) override;

 private:
  Actor* Summon(int monsterId);
  Actor* SummonCopy(const Actor& victim);
};

}  // namespace battle
