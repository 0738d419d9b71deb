// Where a player's own files go, by the XDG conventions.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/<application>/<profile>, made if need be. Nothing when it cannot be made, or when
// the profile is not a plain folder name.
std::optional<std::filesystem::path> MakeProfileFolder(std::string_view application,
                                                       std::string_view profile);

}  // namespace engine
