// The active skills that bring new actors onto the caster's side.
#pragma once

#include "battle/skill/SkillBase.h"

namespace battle {

// Calls up monsters on a circle round the skill point. custom_data: ids;hpRatio;atkRatio;life,
// with the ratios of the caster's own values.
class Summon : public SkillBase {
 public:
  using SkillBase::SkillBase;

 protected:
  void Place(Actor& unit, qz::Point position) const;

 private:
  void OnWork() override;
  virtual void SummonUnits();
};

// Calls up black copies of the caster, which have only its normal attack.
// custom_data: count;hpRatio;atkRatio;life.
class SummonShadow final : public Summon {
 public:
  using Summon::Summon;

 private:
  void SummonUnits() override;
  std::vector<int> FilterSkill(const std::vector<int>& skillIds) const;
};

// Kills the caster's enemy outright, and raises monsters where it stood.
// custom_data: monsterId#count.
class BandageTwine final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  bool IsTriggered() override;

 private:
  void OnWork() override;
  void RaiseMonsters(qz::Point center);
};

}  // namespace battle
