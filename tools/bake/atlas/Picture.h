// A picture that is planned, but drawn only if the cache does not hold its atlas.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "bake/image/Image.h"

namespace bake {

inline constexpr double kFullScale = 2;  // texels per design pixel
inline constexpr int kLargestPage = 4096;

struct DrawnPicture {
  Raster raster;
  Box box;  // where the picture's own rectangle lies in the raster's plane
};

struct Picture {
  std::string name;   // "UI/icon/wood_icon.png"
  std::string atlas;  // "UI/icon"
  std::string place;  // of its source, for messages
  std::string key;    // a digest of all it is drawn from: pictures with one key share their texels
  std::function<DrawnPicture()> draw;
  std::array<double, 4> slice{};  // left, top, right, bottom
  bool repeats = false;           // laid side by side with copies of itself, as ground is
};

// The atlas that holds the pictures of this one's folder.
std::string FolderAtlas(const std::string& pictureName);

}  // namespace bake
