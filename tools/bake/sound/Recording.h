// Turns the statements of one piece of music or one sound effect into levelled samples.
#pragma once

#include "bake/core/Family.h"
#include "bake/sound/Wave.h"

namespace bake {

// `statements` are the block's, with those it inherits. Throws BakeError.
Wave Record(const Block& block, const std::vector<Statement>& statements);

}  // namespace bake
