// Small motions that several of the battle screens share.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// For a glow behind a prize.
void TurnSlowly(Node& glow);
// Adds a finger that taps on the node at these fractions of its size, and gives it. The hand
// reaches down from above and to the left of that point.
Node& PointAt(Node& target, Vec2 ratio = {0.5, 0.5});

}  // namespace client
