// Heals or hurts its actor by an amount, or a percentage of its maximum, per second.
#pragma once

#include "battle/buff/BuffBase.h"

namespace battle {

class HpVaryBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

  // Called by the actor's hit-point step in every frame.
  void OnWork(double dt);
};

}  // namespace battle
