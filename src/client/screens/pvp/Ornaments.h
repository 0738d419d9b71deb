// Small motions that several of the battle screens share.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// For a glow behind a prize.
void TurnSlowly(Node& glow);
// Adds a finger that taps on the node's centre, and gives it.
Node& PointAt(Node& target);

}  // namespace client
