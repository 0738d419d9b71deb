// Reads the rigs of content/rigs/ and works out what each inherits.
#pragma once

#include <vector>

#include "bake/core/Family.h"
#include "bake/rig/Rig.h"

namespace bake {

// All but the plans, in the order of their files; with `wanted`, only those whose names it accepts.
std::vector<Rig> ReadRigs(const fs::path& content, const ArtLibrary& library,
                          const Family::Wanted& wanted = {});

}  // namespace bake
