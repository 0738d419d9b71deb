// Walks to a free spot from which it can attack its target.
#pragma once

#include "battle/state/WalkingState.h"

namespace battle {

class MoveToHoleState final : public WalkingState {
 public:
  explicit MoveToHoleState(Actor& actor) : WalkingState(actor, qz::StateType::MoveToHole) {}

  void OnEnter() override;
  void OnExit() override;
  void Update(double dt) override;
  void UpdateLogic() override;
  void ForgetSearches() override;

 private:
  void FindHole();
  void OnHoleFound(std::optional<qz::Point> hole);
  void OnEnemyFound(Actor* enemy) override;

  bool bStartMove_ = false;
  bool bFindingHole_ = false;
};

}  // namespace battle
