// A bitmap font: glyphs of the installed typeface with a gradient, an outline and a shadow.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/atlas/Picture.h"

namespace bake {

struct BitmapFont {
  std::string name;  // "Fonts/power"
  std::string place;
  std::string key;  // a digest of the description
  std::set<char32_t> glyphs;
  double size = 0;
  std::vector<Color> fill;  // from the top down
  Color outline;
  double outlineWidth = 0;
  double shadow = 0;
  double spacing = 0;
  double slant = 0;  // degrees

  // The text of the ".fnt" file.
  std::string Metrics() const;
  std::vector<Picture> Pictures() const;
};

}  // namespace bake
