// The way into a mission or a training battle.
#pragma once

#include "rules/enums/BattleEnums.h"

namespace client {

// Tells the server that the player is busy, and runs the loader without waiting for an answer.
void StartOfflineBattle(qz::RoomType roomType, int missionId);

}  // namespace client
