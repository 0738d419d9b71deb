/*
 * Names a picture's atlas after its folder, so "UI/icon/a.png" gives "UI/icon" and "a.png" gives
 * "root".
 */
#include "bake/atlas/Picture.h"

#include <filesystem>

namespace bake {

std::string FolderAtlas(const std::string& pictureName) {
  const std::string folder = std::filesystem::path(pictureName).parent_path().string();
  return folder.empty() ? "root" : folder;
}

}  // namespace bake
