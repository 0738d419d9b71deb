// Argon2id password hashes. Slow on purpose: never call these while holding the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Nothing when memory runs out. A `cheap` hash is for tests alone.
std::optional<std::string> HashPassword(std::string_view password, bool cheap);

bool VerifyPassword(std::string_view password, const std::string& hash);

}  // namespace server
