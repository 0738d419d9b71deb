// Messages that a battle's last screens cannot go on without.
#pragma once

#include <functional>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// Sends now and, as a dead link drops messages, again after every rejoin while the token lives.
Token SendUntilAnswered(std::function<void()> send);

// Tells the server that the player is idle, and goes to the main menu on its answer. It gives up
// when `owner` leaves the screen. A player who has not logged in goes to the login at once.
void LeaveBattle(Node& owner);

}  // namespace client
