// What the chest slot and the chest dialog have in common.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "engine/action/Action.h"

namespace client {

// "01:59:59"; every part is rounded down.
std::string FormatCountdown(double seconds);

// The endless rattle of a chest that is opening.
Action ShakeChest();
// A chest springing open, for its own picture at that scale: it rattles harder and harder, crouches
// and leaps, in the time the opening's light takes to burst out of it.
Action BurstChest(double scale);

enum class ChestGold { Plain = 0, Double = 1 };
// Asks for what the chest in that slot holds, which its reveal is to show before the counters do.
// One that is not ready yet costs diamonds.
void SendReceiveBox(int position, ChestGold gold = ChestGold::Plain);

}  // namespace client
