// Stands guard, until there is an enemy to chase, a fight to join or a way home.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class IdleState final : public StateBase {
 public:
  explicit IdleState(Actor& actor) : StateBase(actor, qz::StateType::Idle) {}

  void OnEnter() override;
  void OnExit() override;
  bool UpdatesEachFrame() const override { return false; }
  void UpdateLogic() override;

 private:
  void OnEnemyFound(Actor* enemy) override;

  bool bIsInFinalPos_ = false;
};

}  // namespace battle
