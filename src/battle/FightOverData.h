// The record that the result screens open with.
#pragma once

#include <array>
#include <optional>

#include "battle/Sides.h"

namespace battle {

// The player with the room's best value of one statistic.
struct BestValue {
  int value = 0;
  int uid = 0;
  std::optional<int> playerId;  // absent when the uid is nobody's in this room
};

struct RoomBests {
  BestValue max_attack;
  BestValue max_crystal;
  BestValue max_income;
  BestValue kill_role;
};

// In a team battle, each side's value is that of its better player.
struct SideStatistics {
  PerWorld<double> power;
  PerWorld<double> wood;
  PerWorld<double> income;
  PerWorld<double> kills;
};

struct FightOverData {
  qz::RoomType type = qz::RoomType::Single;
  bool bWin = false;                        // the own side won
  qz::WorldType win = qz::WorldType::Left;  // the side that won
  RoomBests bests;                          // network rooms only
  SideStatistics sides;                     // replays only
};

}  // namespace battle
