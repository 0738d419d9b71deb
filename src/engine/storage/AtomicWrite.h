// Writes a file so that a crash or a full disk leaves either the old content or the new.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Makes the folders it needs; only the user may read the file. False when nothing was changed.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
