// An attacker's values at the start of an attack. A shot carries a copy, and so hits with them
// whatever has become of the shooter.
#pragma once

#include <array>
#include <optional>

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

struct ActorParams {
  qz::WorldType world = qz::WorldType::Left;
  double atk = 0;
  double hit = 0;   // percent
  double crit = 0;  // percent
  qz::ActorType type = qz::ActorType::Soldier;
  qz::CareerType career = qz::CareerType::Non;
  qz::GroupType group = qz::GroupType::Self;  // the effective one
  int tag = 0;
  std::optional<int> playerId;
  qz::Point pos;
  std::array<double, 3> buster{1, 1, 1};  // factors against Sabers, Archers and Casters
};

}  // namespace battle
