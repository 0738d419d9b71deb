// Entry records of matches on the shipped content.
#pragma once

#include <string>

#include "battle/setup/LoadingParams.h"

namespace test {

// The stem of the action file whose army the player of this seat brings.
std::string ScriptOfSeat(int playerId);
// The players have the uids 1001, 1002 and so on.
battle::LoadingParams MakeMatch(qz::RoomType type, int players, int roomId = 77);

}  // namespace test
