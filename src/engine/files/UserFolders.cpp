/*
 * Finds the data folder that the environment names and makes one folder per application and
 * profile below it; an unusable name, environment or a file system error gives nullopt.
 */
#include "engine/files/UserFolders.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty or relative value counts as unset, so XDG_DATA_HOME=data falls through to HOME.
  if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
  return value;
}

std::optional<std::filesystem::path> DataHome() {
  if (auto folder = AbsolutePathIn("XDG_DATA_HOME")) return folder;
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local" / "share";
  return std::nullopt;
}

// The name must stay a single path component: ".." or "a/b" would lead to another folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> MakeProfileFolder(std::string_view application,
                                                       std::string_view profile) {
  const auto home = DataHome();
  if (!home || !IsPlainName(profile)) return std::nullopt;
  std::filesystem::path folder = *home / application / profile;
  std::error_code error;
  // An existing folder is no error here, so its permissions are set again below.
  std::filesystem::create_directories(folder, error);
  // It holds the remembered account: for this user's eyes alone, also when an older game made it.
  if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  if (error) return std::nullopt;
  return folder;
}

}  // namespace engine
