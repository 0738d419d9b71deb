// Small motions that several of the battle screens share.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// For a glow behind a prize.
void TurnSlowly(Node& glow);
// Adds a finger that taps on the node, laid as every pointing hand is, and gives it. It is laid
// again whenever the node moves or grows.
Node& PointAt(Node& target);

}  // namespace client
