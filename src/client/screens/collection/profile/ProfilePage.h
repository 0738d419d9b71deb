// The profile tab: who the player is, their ranks, statistics and most used units.
#pragma once

#include <vector>

#include "client/app/Screens.h"
#include "client/player/Army.h"
#include "client/player/BattleRecords.h"
#include "engine/widget/Widget.h"

namespace war {
class GetArenaResponse;
}

namespace client {

struct Career {
  static Career OfOwnPlayer();
  // A mode that the reply lacks is all zero.
  static Career From(const war::GetArenaResponse& reply);

  // Over both modes, in whole percent.
  int GetWinRate() const;
  // The ids of those that were built at all, the most often built first.
  std::vector<int> RoleSort() const;

  BattleData battleData;
  BattleData battleData_double;
  std::vector<UnitData> units;
};

Owned<Widget> CreatePersonageDetails(const screen::RoleDetails::Player& player,
                                     const Career& career);
// The page of the own player, who can change portrait and name on it.
Owned<Widget> CreateOwnPersonageDetails();

}  // namespace client
