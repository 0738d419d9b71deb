// Where downloaded replays are kept. A replay that is there counts as watched.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace client {

// The file for the last segment of a server path; nothing unless that is a plain file name.
std::optional<std::filesystem::path> GetReplayCacheFile(std::string_view serverPath);
bool IsReplayCached(std::string_view serverPath);

}  // namespace client
