// An actor's normal attack, and its variants.
#pragma once

#include "battle/effect/EffectHandle.h"
#include "battle/effect/LoopSound.h"
#include "battle/skill/SkillBase.h"

namespace battle {

// Lasts the actor's attack interval, can miss, and works the attacker's linkage buffs.
class NormalSkill : public SkillBase {
 public:
  NormalSkill(Actor& actor, const qz::SkillInfo& info);

  bool IsMustHit() const override { return false; }
  void DidHit(Actor* target, const EffectBase* effect) override;

 protected:
  bool ShowsNameOnExecute() const override { return false; }
  void OnWork() override;
  void PlayAttackSound();
};

// Sometimes strikes twice and buffs itself. custom_data: odds#buffId.
class FastHit final : public NormalSkill {
 public:
  using NormalSkill::NormalSkill;

 private:
  void OnExecute() override;
};

// Every third shot is a special projectile.
class ThirdShotSkill : public NormalSkill {
 public:
  void Hash(StateHasher& hasher) const override;

 protected:
  ThirdShotSkill(Actor& actor, const qz::SkillInfo& info, int specialEffectId)
      : NormalSkill(actor, info), seniorTrack_(specialEffectId) {}

  bool IsSpecialShot(const EffectBase* effect) const;

 private:
  void Shoot() override;

  const int seniorTrack_;
  int executeCount_ = 0;
};

// The special shot knocks its target back.
class FireNormalSkill final : public ThirdShotSkill {
 public:
  FireNormalSkill(Actor& actor, const qz::SkillInfo& info);

  void DidHit(Actor* target, const EffectBase* effect) override;
};

// The special shot freezes its target, in place of the usual buffs.
class IceNormalSkill final : public ThirdShotSkill {
 public:
  IceNormalSkill(Actor& actor, const qz::SkillInfo& info);

  void DidHit(Actor* target, const EffectBase* effect) override;
};

// Strikes directly, but sometimes shoots instead.
class MummyNormalSkill final : public NormalSkill {
 public:
  using NormalSkill::NormalSkill;

 private:
  // Also the position of the mode's animation.
  enum class WorkingType { Single = 1, Area = 2 };

  void OnExecute() override;
  void OnWork() override;

  WorkingType workingType_ = WorkingType::Single;
};

// Continuous fire, for as long as the enemy stays in reach and no other skill takes over. The
// on-hit buffs work once in `exe_num` hits.
class GunNormalSkill final : public NormalSkill {
 public:
  using NormalSkill::NormalSkill;

  void Update(double dt) override;
  void ExecuteOver() override;
  void DidHit(Actor* target, const EffectBase* effect) override;
  void Hash(StateHasher& hasher) const override;

 private:
  void OnExecute() override;
  void Clear() override;
  void FireRound();

  int iCurHit_ = 0;
  EffectHandle pFireEffect_;
  LoopSound audioHandle_;
};

// Plays the firing animation of its aiming sector.
class SnipeNormalSkill final : public NormalSkill {
 public:
  using NormalSkill::NormalSkill;

 private:
  void OnExecute() override;
};

}  // namespace battle
