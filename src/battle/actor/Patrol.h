// A soldier that hovers above its place.
#pragma once

#include "battle/actor/Soldier.h"

namespace battle {

// Reports its bones higher than a plain soldier's, so that points taken from them suit a body in
// the air.
class Patrol final : public Soldier {
 public:
  static constexpr double FlyHeight = 30;

  using Soldier::Soldier;

  static constexpr bool IsPatrolId(int unitId) { return unitId >= 1410 && unitId <= 1412; }

  bool IsHovering() const override { return true; }
  qz::Point FindBonePos(std::string_view bone) const override {
    // Half of FlyHeight is 15, so a bone at height 40 is reported at 55.
    return Soldier::FindBonePos(bone) + qz::Point{0, FlyHeight / 2};
  }
};

}  // namespace battle
