// The step for all that ends up in atlases: the art, the bitmap fonts and the rigs.
#pragma once

#include "bake/core/StepContext.h"

namespace bake {

void BakePictures(StepContext& context);

}  // namespace bake
