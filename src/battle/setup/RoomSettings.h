// What an entry record comes to for each kind of room.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleInitParams.h"
#include "battle/ai/AIAction.h"
#include "battle/setup/LoadingParams.h"
#include "rules/tables/MissionInfo.h"

namespace battle {

class Content;

struct RoomSettings {
  std::string error;  // empty when the record makes sense; if not, the rest means nothing
  BattleInitParams room;
  std::vector<war::BattleArenaProto> players;
  std::vector<qz::WorldType> playingWorlds{qz::WorldType::Left, qz::WorldType::Right};
  std::vector<int> units;  // on the own soldier buttons
  qz::MonsterPlan plan;
  std::optional<AIScript> opponent;
};

// `user` is null when nobody is logged in.
RoomSettings DeriveRoomSettings(const Content& content, const LoadingParams& params,
                                const war::BattleArenaProto* user);

}  // namespace battle
