// Armour that takes damage in the actor's place, and strikes back at whoever breaks it.
#pragma once

#include "battle/buff/BuffBase.h"
#include "battle/effect/EffectHandle.h"

namespace battle {

class ShieldBuff final : public BuffBase {
 public:
  ShieldBuff(Actor& actor, const qz::BuffInfo& info, BuffSource source);

  void OnEnter() override;
  void OnExit() override {}
  void SetRemove() override;
  void Hash(StateHasher& hasher) const override;

  // Takes a loss, which is negative, and returns what is left of it.
  double BlockDamage(double damage, Actor* attacker);
  // For the shield bar, which a view shows until the buff is marked removed.
  double GetArmorPercent() const;

 private:
  void Break(Actor* attacker);

  double iMaxArmor_;
  double iCurArmor_;
  EffectHandle pEffect_;
};

}  // namespace battle
