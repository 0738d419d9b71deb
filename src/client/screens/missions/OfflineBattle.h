// The way into a battle that the server does not run: a mission, a training or a replay.
#pragma once

#include "battle/setup/LoadingParams.h"

namespace client {

// Tells the server that the player is busy, and runs the loader without waiting for an answer.
void StartOfflineBattle(battle::LoadingParams params);

}  // namespace client
