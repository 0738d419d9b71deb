// A King or tower waits for an enemy to come into range. It never gives up its tile.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class BuildingIdleState final : public StateBase {
 public:
  explicit BuildingIdleState(Actor& actor) : StateBase(actor, qz::StateType::BuildingIdle) {}

  void OnEnter() override { StandOnTile(); }
  void OnExit() override {}
  bool UpdatesEachFrame() const override { return false; }
  void UpdateLogic() override;
};

}  // namespace battle
