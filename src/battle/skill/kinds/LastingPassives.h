// The passives that act for as long as they are entered.
#pragma once

#include "battle/buff/HeldBuffs.h"
#include "battle/effect/EffectHandle.h"
#include "battle/skill/SkillBase.h"

namespace battle {

// An aura at the actor's feet, and a halo of buff_id for its side.
class HaloPassive final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void OnEnter() override;
  void OnExit() override;

 private:
  void Clear() override { pEffect_.Remove(); }
  void ShowAura();

  EffectHandle pEffect_;
};

// Keeps get_buff_id on the actor, even on one that takes no other buffs.
class BuffPassive final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void OnEnter() override;

 private:
  void Clear() override { vBuffs_.Remove(); }

  HeldBuffs vBuffs_;
};

// Keeps get_buff_id on the actor, and fades it, while it is not fighting.
class SneakPassive final : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void Update(double dt) override;
  bool IsAtRest() const override { return !bActive_; }

 private:
  void Clear() override { BeNotStealthy(); }
  bool CheckCanBeStealthy() const;
  void BeStealthy();
  void BeNotStealthy();

  HeldBuffs vBuffs_;
  bool bIsStealthy_ = false;
};

}  // namespace battle
