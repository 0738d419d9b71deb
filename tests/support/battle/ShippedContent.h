// The game's own tables, effects, maps and action files, as baked.
#pragma once

#include <string>

#include "battle/Content.h"
#include "battle/ai/AIFile.h"

namespace test {

// Loaded once per process.
const battle::Content& ShippedContent();
// By the file's stem: "baiyin3".
battle::AIFileData ShippedAIFile(const std::string& name);

}  // namespace test
