// The step that turns the build orders of content/ai/ into the computer opponents' action files.
#pragma once

#include "bake/core/StepContext.h"

namespace bake {

void BakeOpponents(StepContext& context);

}  // namespace bake
