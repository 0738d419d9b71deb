// Conversion between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
