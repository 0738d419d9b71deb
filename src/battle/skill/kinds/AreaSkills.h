// The skills that lay a terrain: an effect on the ground that hits and buffs whoever stands in it.
#pragma once

#include "battle/effect/EffectHandle.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/TerrainBuffs.h"

namespace battle {

// custom_data, when the whole of it is a number other than 0, replaces the limit of the terrain's
// Collide attribute. One terrain is held: a second takes its place without removing it, and the end
// of either clears all the buffs.
class AreaSkill : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void DidCollide(std::span<ActorBase* const> actors) override;

 protected:
  void OnWork() override;
  void Clear() override;

  TerrainBuffs vTerrainBuffs_;

 private:
  EffectHandle pTerrainEffect_;
};

// A volley of bursts scattered over the damage area, one after another. custom_data: their number,
// 15 when it is no number; a fraction lays the bursts up to it.
class OriginalFury final : public AreaSkill {
 public:
  using AreaSkill::AreaSkill;

 private:
  void OnWork() override;
  void LayBurst(qz::Point position, double delay, bool mirrored);
};

// Every hit of the terrain pushes its target away from the centre.
class ExtremeCold final : public AreaSkill {
 public:
  using AreaSkill::AreaSkill;

  void DidHit(Actor* target, const EffectBase* effect) override;
};

// The terrain gives get_buff_id to the side that the caster was on when the cast began.
class JusticeTrial final : public AreaSkill {
 public:
  using AreaSkill::AreaSkill;

  void DidCollide(std::span<ActorBase* const> actors) override;

 private:
  void OnExecute() override;

  std::optional<qz::GroupType> eGroupType_;
};

}  // namespace battle
