// The base of the two states that attack: one skill after another, for as long as there is a
// target. Its world fights while anybody is in one of them.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class AttackingState : public StateBase {
 public:
  using StateBase::StateBase;

  bool UpdatesEachFrame() const override { return false; }
  void UpdateLogic() override;
  void OnSkillsRebuilt() override { bIsAttacking_ = false; }
  void Hash(StateHasher& hasher) const override;

 protected:
  void JoinFight(qz::Point fightPos);

  virtual void OnOutOfRange() = 0;
  virtual void OnNoEnemyLeft() = 0;
  // Whether it casts a skill that needs no target even when it has none.
  virtual bool CastsAlone() const = 0;

 private:
  // Whether the target can be attacked now; if not, it does something about that.
  bool SecureEnemy();
  void Attack();
  void OnEnemyFound(Actor* enemy) override;

  bool bIsAttacking_ = false;
};

}  // namespace battle
