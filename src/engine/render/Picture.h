// A named image: a region of a texture, usually of an atlas.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

struct Picture {
  std::string name;
  std::shared_ptr<Texture> texture;
  Size size;      // in design units, whatever the density it was baked at
  Rect content;   // the part of (0, 0, size) that has pixels; clear margins may be trimmed away
  Vec2 uvLow;     // the texture coordinates of the content's lower left corner
  Vec2 uvHigh;    // and of its upper right corner
  Insets insets;  // the borders that keep their size when it is stretched; all 0 for none

  // The texture coordinates of a point of (0, 0, size).
  Vec2 UvAt(Vec2 point) const {
    return {Lerp(uvLow.x, uvHigh.x, (point.x - content.Left()) / content.size.width),
            Lerp(uvLow.y, uvHigh.y, (point.y - content.Bottom()) / content.size.height)};
  }
};

// Holding one keeps its texture from being dropped.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
