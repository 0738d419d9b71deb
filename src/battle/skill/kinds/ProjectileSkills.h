// The active skills that launch their track_effect in a way of their own.
#pragma once

#include "battle/skill/SkillBase.h"

namespace battle {

// One homing missile per work event, each at another opponent and through another point of a fan.
class BarrageShot : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void ExecuteOver() override;

 private:
  void OnExecute() override;
  void Shoot() override;
  virtual bool IsInReach(const Actor& /*opponent*/) const { return true; }

  std::vector<int> vTargets_;  // tags, chosen when the cast starts
};

// Chooses only among the opponents that the caster can see.
class BarrageShotPVE final : public BarrageShot {
 public:
  using BarrageShot::BarrageShot;

 private:
  bool IsInReach(const Actor& opponent) const override;
};

// Lobs every shot of a cast at what was the skill point when it started.
class FireworkShot final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnExecute() override;
  void Shoot() override;

  qz::Point targetPos_;
};

// Puts its effect straight onto the enemy.
class NuclearDetected final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void Shoot() override;
};

}  // namespace battle
