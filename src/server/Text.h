// Checks and encodings for text that comes from or goes to players.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Whether it is one line of well-formed UTF-8, of 1 to `maxCharacters` characters.
bool IsPlainLine(std::string_view text, std::size_t maxCharacters);

// `bytes` unpredictable bytes, in hexadecimal.
std::string RandomHex(std::size_t bytes);

}  // namespace server
