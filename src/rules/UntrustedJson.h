// Reads JSON that comes from outside the game: too long or too deeply nested a text is refused
// before any tree is built, so that no later walk over the tree can exhaust the stack.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace qz {

struct JsonLimits {
  std::size_t maxBytes = 256 * 1024;
  int maxDepth = 16;  // the game's own answers nest three or four levels deep
};

// False, leaving `out` discarded, for text that is not JSON or breaks a limit.
bool ParseUntrustedJson(std::string_view text, nlohmann::json& out, const JsonLimits& limits = {});

}  // namespace qz
