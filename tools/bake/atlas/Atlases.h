// Draws pictures onto atlas pages and writes the index by which the game finds them.
#pragma once

#include <vector>

#include "bake/atlas/Picture.h"
#include "bake/core/StepContext.h"

namespace bake {

void WriteAtlases(StepContext& context, const std::vector<Picture>& pictures);

}  // namespace bake
