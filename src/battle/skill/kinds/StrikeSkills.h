// The active skills that strike at close quarters and move actors about.
#pragma once

#include "battle/buff/HeldBuffs.h"
#include "battle/effect/EffectHandle.h"
#include "battle/skill/SkillBase.h"

namespace battle {

// Dashes to a point beside the enemy, then strikes. skill_name: dash;strike. The dash does not
// count towards the duration, and attack speed plays no part.
class SuddenStrike final : public SkillBase {
 public:
  SuddenStrike(Actor& actor, const qz::SkillInfo& info);

  void Update(double dt) override;

 private:
  void OnExecute() override;
  void OnWork() override;
  void Clear() override;
  void Dash(double dt);
  void OnMoveEnd();

  std::optional<qz::Point> targetPos_;  // while dashing
  HeldBuffs vBuffs_;
  EffectHandle shadowEffect_;
};

// Fades out, and at each work event reappears with a hit beside where the enemy stood.
class BlinkStrike final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnExecute() override;
  void OnWork() override;
  void Clear() override;

  std::optional<qz::Point> targetPos_;
  HeldBuffs vBuffs_;
  bool faded_ = false;
};

// From its first work event to its end, hits the opponents close in front every half second and
// throws them back. Attack speed plays no part.
class HitBackShort final : public SkillBase {
 public:
  HitBackShort(Actor& actor, const qz::SkillInfo& info);

  void Update(double dt) override;
  void ExecuteOver() override;
  void DidHit(Actor* target, const EffectBase* effect) override;
  void Hash(StateHasher& hasher) const override;

 private:
  static constexpr double kHitGap = 0.5;

  void OnWork() override;
  void Clear() override;
  void Sweep(double dt);
  std::vector<Actor*> GetActorsInRange() const;

  bool bIsWoring_ = false;
  double iTimeInterval_ = kHitGap;  // carried from one cast to the next
  EffectHandle pFireEffect_;
  EffectHandle pHitEffect_;
  HeldBuffs vBuffs_;
};

// Throws whatever it hits away from where the caster stood when it attacked.
class EvilSweep final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void DidHit(Actor* target, const EffectBase* effect) override;
};

}  // namespace battle
