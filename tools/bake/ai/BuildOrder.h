// Reads a build order, the text that says what a computer opponent does (docs/game-data.md).
#pragma once

#include <string_view>

#include "bake/ai/Opponent.h"

namespace bake {

// Throws a BakeError that names `file`, the line and the step that cannot be taken.
Opponent ReadBuildOrder(const Catalogue& catalogue, std::string_view text, const fs::path& file);

}  // namespace bake
