// Reads how long a sound is without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// In seconds; nothing when the bytes are not Ogg Vorbis.
std::optional<double> OggLength(std::string_view bytes);

}  // namespace engine
