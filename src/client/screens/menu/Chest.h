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

enum class ChestGold { Plain = 0, Double = 1 };
// Asks for what the chest in that slot holds. One that is not ready yet costs diamonds.
void SendReceiveBox(int position, ChestGold gold = ChestGold::Plain);

}  // namespace client
