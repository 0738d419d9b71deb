// The entry record: what a screen hands to the loader to start a battle.
#pragma once

#include <optional>
#include <vector>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

struct LoadingParams {
  qz::RoomType roomType = qz::RoomType::Single;
  int roomId = 0;                                  // network rooms and replays
  int missionId = 0;                               // missions and tutorial battles
  std::vector<war::BattleArenaProto> vPlayerData;  // in the order of their seats
  std::vector<int> vUnits;                         // on the own soldier buttons
  // The turns already played, when entering a running battle again or replaying one.
  std::optional<war::ReconnectedResponse> battleData;
};

}  // namespace battle
