// A player's hero, who gains a passive skill at level 5 and an active one at level 10.
#pragma once

#include "battle/actor/Troop.h"

namespace battle {

class Hero final : public Troop {
 public:
  static constexpr int kPassiveSkillLevel = 5;
  static constexpr int kMaxLevel = 10;

  using Troop::Troop;

  void LevelUp(int branch = 1) override;
  void BeSold() override;

 private:
  // The places in a hero's skill list.
  enum class Slot { Normal = 1, Halo, Passive, Active };

  void InitSkill() override;
  SkillBase* AddSkill(Slot slot);
  void Learn(Slot slot);
};

}  // namespace battle
