// The layers of a TMX map that are only looked at (see docs/content.md), in map pixels with y up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/battle/view/scenery/Outline.h"

namespace client {

struct SceneryFile {
  struct Region {
    std::string material;
    Outline outline;  // counter-clockwise
  };
  struct Piece {
    std::string name;
    Vec2 foot;
    double scale = 1;
  };

  // Nothing for a text that is no map.
  static std::optional<SceneryFile> Parse(const std::string& tmx);

  Size size;
  std::string theme;
  std::vector<Region> ground;  // from the bottom up
  std::vector<Piece> pieces;   // in the order in which they are drawn
};

}  // namespace client
