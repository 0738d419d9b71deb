// The active skills that act on several opponents at once.
#pragma once

#include "battle/skill/SkillBase.h"

namespace battle {

// Strikes the enemy and up to two more opponents, each in range of the one before.
class ThunderChain final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnWork() override;
  std::vector<Actor*> FindTargets() const;
  bool Check(const Actor& actor, const Actor& anchor) const;
  void Shock(Actor* from, Actor& to);
};

// Turns every opponent in the caster's world on the caster.
class Taunt final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnWork() override;
  std::vector<Actor*> GetTargets() const;
};

}  // namespace battle
