/*
 * Maps a server path to a file in the replays folder and tells whether that file exists.
 */
#include "client/screens/pvp/replay/ReplayCache.h"

#include "client/app/Services.h"
#include "client/app/Settings.h"

namespace client {

std::optional<std::filesystem::path> GetReplayCacheFile(std::string_view serverPath) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
  // "a/b/" yields an empty one, refused below.
  const std::string_view name = serverPath.substr(serverPath.rfind('/') + 1);
  const auto isForbidden = [](char byte) { return byte == '\0' || byte == '\\'; };
  if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, isForbidden)) {
    return std::nullopt;
  }
  return qz::GetSettings().writableFolder / "replays" / name;
}

bool IsReplayCached(std::string_view serverPath) {
  const auto file = GetReplayCacheFile(serverPath);
  std::error_code ignored;
  return file && std::filesystem::is_regular_file(*file, ignored);
}

}  // namespace client
