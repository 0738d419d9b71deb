/*
 * Gives each seat, counted from 1, the army of its own shipped action file, so a match of three
 * reads zuanshi1.ai, zuanshi2.ai and zuanshi3.ai.
 */
#include "support/battle/Match.h"

#include "support/battle/ShippedContent.h"

namespace test {

std::string ScriptOfSeat(int playerId) { return "zuanshi" + std::to_string(playerId); }

battle::LoadingParams MakeMatch(qz::RoomType type, int players, int roomId) {
  battle::LoadingParams params{.roomType = type, .roomId = roomId};
  for (int playerId = 1; playerId <= players; ++playerId) {
    auto& player =
        params.vPlayerData.emplace_back(ShippedAIFile(ScriptOfSeat(playerId)).playerData);
    player.set_uid(1000 + playerId);
    player.set_stand(playerId);
  }
  return params;
}

}  // namespace test
