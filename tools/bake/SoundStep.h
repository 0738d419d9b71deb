// The step that records the music and sound effects of content/sound/.
#pragma once

#include <vector>

#include "bake/core/Script.h"
#include "bake/core/StepContext.h"

namespace bake {

std::vector<Block> ReadSoundScripts(const fs::path& content);
void BakeSounds(StepContext& context);

}  // namespace bake
