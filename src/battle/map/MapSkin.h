// The map and the billboard that each map skin stands for.
#pragma once

#include <string>
#include <string_view>

#include "rules/Point.h"

namespace battle {

inline constexpr int kDefaultSingleSkin = 50001;
inline constexpr int kDefaultDoubleSkin = 50002;

struct MapSkin {
  int id;
  std::string_view mapFile;
  std::string_view billboardFile;  // the board as drawn, frame and crown
  qz::Rect billboardRect;          // where the players' names go, inside the picture
};

// What the board stands on, drawn in the same box behind it: the board's picture with "_posts".
std::string PostsPicture(const MapSkin& skin);

// Null for an unknown skin.
const MapSkin* FindMapSkin(int skinId);

}  // namespace battle
