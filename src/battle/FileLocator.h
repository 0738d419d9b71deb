// Says where the file of a resource name ("Map/PVP1.tmx") lies, which an update may have changed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace battle {

using FileLocator = std::function<std::filesystem::path(const std::string& name)>;

inline FileLocator InFolder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) { return folder / name; };
}

}  // namespace battle
