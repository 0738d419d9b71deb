// Lets the client speak of the engine's nodes, actions and geometry without a prefix.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Token.h"

namespace client {
using namespace engine;
}  // namespace client
