// Whether a world is fighting, and where each of its groups last began to.
#pragma once

#include <array>
#include <optional>

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class StateHasher;

class FightState {
 public:
  // An actor of the group begins to attack at `pos`.
  void StartFighting(qz::GroupType group, qz::Point pos);
  // An actor stops attacking.
  void StopFighting() { Count(-1); }
  // One side is all dead. The next start or stop only brings the count back to 0.
  void EndFighting();
  // The world has cleared its wave.
  void ResetCount() { count_ = 0; }

  bool IsStartFighting() const { return bStart_; }
  // Where the group fights; nothing while the world does not.
  std::optional<qz::Point> GetFightPos(qz::GroupType group) const;

  void Hash(StateHasher& hasher) const;

 private:
  void Count(int delta);

  bool bStart_ = false;
  int count_ = 0;
  std::array<std::optional<qz::Point>, 2> pos_;  // by group
};

}  // namespace battle
