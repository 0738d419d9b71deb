// What the end of a battle brings: the verdict, the players' gains and losses, a log and a replay.
#pragma once

#include <optional>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/enums/BattleEnums.h"

namespace server {

class Game;
class Room;

// Without a winner, everyone is shown a defeat.
war::BattleResultResponse MakeVerdict(const Room& room, std::optional<qz::WorldType> winner);

void Settle(Game& game, const Room& room, qz::WorldType winner);

}  // namespace server
