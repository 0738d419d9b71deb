// Does nothing while a knock-back slides it.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class BeHitBackState final : public StateBase {
 public:
  explicit BeHitBackState(Actor& actor) : StateBase(actor, qz::StateType::BeHitBack) {}

  void Update(double dt) override;
};

}  // namespace battle
