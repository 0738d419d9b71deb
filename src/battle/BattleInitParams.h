// The settings of a battle's room, and the seat from which this client sees it.
#pragma once

#include <optional>
#include <string>

#include "rules/enums/BattleEnums.h"

namespace battle {

struct BattleInitParams {
  qz::RoomType roomType = qz::RoomType::Single;
  int roomId = 1;  // seeds the generator
  qz::GameType gameType = qz::GameType::Network;
  qz::GameEnemyType gameEnemyType = qz::GameEnemyType::Normal;
  // Both are absent for somebody who watches a replay of other players.
  std::optional<qz::WorldType> selfWorld;
  std::optional<int> playerId;
  bool bShowFog = false;  // over the other world
  double difficulty = 1;  // multiplies attack and hit points of the plan's monsters
  int missionId = 0;      // of a mission or a tutorial battle
  std::string mapFile;    // without the extension: "Map/PVP1"
  std::optional<int> skinId;
};

}  // namespace battle
