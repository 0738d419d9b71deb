// The step for content that the game reads just as it is written.
#pragma once

#include <string>
#include <vector>

#include "bake/core/StepContext.h"

namespace bake {

std::vector<std::string> CopiedFolders();
void CopyContent(StepContext& context);

}  // namespace bake
